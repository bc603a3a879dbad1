/*
 * Joins a body and its skin into one object, then turns, flashes and draws them together. The bare
 * pointers lead into that object, so the other methods test `model` alone before using them.
 */
#include "player/KFitting.h"

#include "Korvel/core/KLoader.h"

namespace {

constexpr std::string_view kSkinPart = "shield";

} // namespace

Status CKFitting::Load(std::string_view fileName, std::string_view skinFileName, std::string_view partName)
{
    auto loaded = CKLoader::LoadObject(fileName);
    if (!loaded || Failed(Require(loaded->FindPart(partName), fileName, partName)) ||
        Failed(loaded->AddPartFromFile(skinFileName, partName, kSkinPart)) ||
        Failed(Require(loaded->FindEffect<CKMovingTexEffect>(kSkinPart), skinFileName, partName)))
        return Report(Status::Fail);

    // Nothing is stored before this point, so a load that fails leaves the members as they were.
    model = std::move(loaded);
    body = model->FindPart(partName);
    skin = model->FindPart(kSkinPart);
    flash = skin->GetVertexEffect<CKMovingTexEffect>();
    EndFlash();
    return Status::Ok;
}

void CKFitting::Place(const Vec3& position, const Matrix& orientation)
{
    if (!model)
        return;
    body->SetLocalMatrix(orientation);
    skin->SetLocalMatrix(orientation);
    model->SetPosition(position);
}

void CKFitting::Flash()
{
    if (model)
        flash->StartFade(255.0f, -255.0f);
}

void CKFitting::EndFlash()
{
    if (model)
        flash->StartFade(0.0f, 0.0f);
}

void CKFitting::Update(float dt)
{
    if (!model)
        return;
    // Set ahead of the model's update, so that a skin which has faded to 0 is already left out in
    // this frame.
    skin->visible = flash->alpha > 0.0f;
    model->Update(dt);
}
