#include "game/world/KSkyBox.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KSettings.h"
#include "Korvel/core/KText.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "Korvel/scene/KVolumeClouds.h"

#include <algorithm>

namespace {

constexpr float kSkyModelScale = 6.0f;
// The light comes from this many times the sun's distance.
constexpr float kLightDistance = 10.0f;

// The sun and billboards are flat in xy; they turn their +z to the centre and roll about that line.
Matrix FlatOrientation(const Vec3& position, float size, float roll)
{
    const Vec3 inward = Normalize(-position);
    return Matrix::Scaling(size) * Matrix::Turning({0, 0, 1}, inward) * Matrix::RotationAxis(inward, roll);
}

// Everything else turns its +x to the centre, and then by its three angles.
Matrix BodyOrientation(const Vec3& position, float size, const Vec3& angles)
{
    const Vec3 inward = Normalize(-position);
    return Matrix::Scaling(size) * Matrix::Turning({1, 0, 0}, inward) * Matrix::RotationZ(-angles[1]) *
           Matrix::RotationY(-angles[2]) * Matrix::RotationAxis(inward, angles[0]);
}

bool IsOnScreen(const Vec3& point)
{
    return point.x >= 0.0f && point.x < settings.screenWidth && point.y >= 0.0f &&
           point.y < settings.screenHeight;
}

bool MeetsAnything(const Ray& ray)
{
    return std::ranges::any_of(
        fighterList, [&](const CKGameObject* object) { return object->active && object->RayTest(ray); });
}

} // namespace

CKSkyBox::~CKSkyBox()
{
    for (const CKSkyItem& item : solidObjects)
        std::erase(fighterList, item.object.get());
}

Status CKSkyBox::Init()
{
    LoadSkyBoxFile(fmt::format("skybox{}.txt", skyIndex + 1));
    PlaceSkyObjects(Vec3(0.0f));
    return Status::Ok;
}

void CKSkyBox::LoadSkyBoxFile(std::string_view name)
{
    CKFileReader file(EnginePath("Skybox", name));
    if (Failed(file.Load())) {
        Log("can't open file - {}\n", name);
        return;
    }

    CKValueReader lines(file.GetData(), LabelEnd::Blank);
    scale = lines.NextFloat();
    skyModel = {CKLoader::LoadObject(lines.NextValues().Text(0)), Vec3(0.0f),
                Matrix::Scaling(kSkyModelScale)};

    const Entry sunEntry = ReadEntry(lines, 0);
    lightColor = lines.NextVector();
    ambientColor = lines.NextVector();
    renderer.SetAmbientLight(
        MakeArgb(255, Truncate(ambientColor.r), Truncate(ambientColor.g), Truncate(ambientColor.b)));
    CreateSun(sunEntry);

    ReadItems(lines, 1, &CKSkyBox::AddBillboard);
    ReadItems(lines, 3, &CKSkyBox::AddSkyObject);
    ReadItems(lines, 3, &CKSkyBox::AddCloud);
    ReadItems(lines, 3, &CKSkyBox::AddSolidObject);
}

void CKSkyBox::ReadItems(CKValueReader& lines, int angleCount, void (CKSkyBox::*add)(const Entry&))
{
    for (int left = lines.NextInt(); left > 0 && !lines.AtEnd(); --left)
        (this->*add)(ReadEntry(lines, angleCount));
}

CKSkyBox::Entry CKSkyBox::ReadEntry(CKValueReader& lines, int angleCount) const
{
    Entry entry{lines.NextValues().Text(0), lines.NextVector() * scale, lines.NextFloat() * scale};
    for (int i = 0; i < angleCount; ++i)
        entry.angles[i] = lines.NextFloat();
    return entry;
}

void CKSkyBox::CreateSun(const Entry& entry)
{
    sun = {CKLoader::LoadObject(entry.file), entry.position,
           FlatOrientation(entry.position, entry.size, 0.0f)};
    PublishSunLight();
}

void CKSkyBox::AddBillboard(const Entry& entry)
{
    billboards.push_back({CKLoader::LoadObject(entry.file), entry.position,
                          FlatOrientation(entry.position, entry.size, entry.angles[0])});
}

void CKSkyBox::AddSkyObject(const Entry& entry)
{
    skyObjects.push_back({CKLoader::LoadObject(entry.file), entry.position,
                          BodyOrientation(entry.position, entry.size, entry.angles)});
}

void CKSkyBox::AddCloud(const Entry& entry)
{
    auto puffs = std::make_unique<CKVolumeClouds>();
    if (Failed(puffs->Load(entry.file, entry.size, 0.0f)))
        return;
    auto cloud = std::make_unique<CKGameObject>("cloud");
    cloud->AddPart(std::move(puffs));
    clouds.push_back(
        {std::move(cloud), entry.position, BodyOrientation(entry.position, entry.size, entry.angles)});
}

void CKSkyBox::AddSolidObject(const Entry& entry)
{
    auto object = CKLoader::LoadObject(entry.file);
    if (!object)
        return;
    fighterList.push_back(object.get());
    solidObjects.push_back(
        {std::move(object), entry.position, BodyOrientation(entry.position, entry.size, entry.angles)});
}

void CKSkyBox::PublishSunLight() const
{
    renderer.SetMainLight(-kLightDistance * sun.position, lightColor / 255.0f);
    cloudLightColor = lightColor;
    cloudAmbientColor = ambientColor;
    cloudSunVector = kLightDistance * sun.position;
}

void CKSkyBox::CKSkyItem::Place(const Vec3& centre) const
{
    if (object)
        object->SetWorldMatrix(matrix * Matrix::Translation(position + centre));
}

void CKSkyBox::PlaceSkyObjects(const Vec3& centre)
{
    skyModel.Place(centre);
    sun.Place(centre);
    for (const Items* items : {&billboards, &skyObjects, &solidObjects, &clouds})
        for (const CKSkyItem& item : *items)
            item.Place(centre);
    for (const CKSkyItem& cloud : clouds)
        static_cast<CKVolumeClouds&>(*cloud.object->Parts().front()).SortPuffs();
}

void CKSkyBox::ShiftObjects(const Vec3& offset)
{
    for (Items* items : {&solidObjects, &clouds})
        for (CKSkyItem& item : *items)
            item.position += offset;
}

Status CKSkyBox::Update(float dt)
{
    // These are plain game objects, whose update cannot fail.
    const auto update = [dt](const CKSkyItem& item) {
        if (item.object)
            item.object->Update(dt);
    };

    std::ranges::for_each(billboards, update);
    update(skyModel);
    update(sun);
    if (sun.object && settings.lens)
        ReportSun();
    for (const Items* items : {&skyObjects, &solidObjects, &clouds})
        std::ranges::for_each(*items, update);
    return Status::Ok;
}

void CKSkyBox::ReportSun() const
{
    const Vec3 point = renderer.ProjectToScreen(sun.object->position);
    const Vec3 direction = Normalize(sun.object->position - renderer.eye);
    const float distance = Length(sun.object->position);
    if (!IsOnScreen(point) || Dot(renderer.viewDirection, direction) < 0.0f ||
        MeetsAnything({renderer.eye, direction, distance})) {
        kSunHidden.Post();
        return;
    }

    SunPosition{{Truncate(point.x), Truncate(point.y)}}.Post();
    SunRay{renderer.eye, direction, distance}.Post(); // the player's own ship may yet be in the way
}
