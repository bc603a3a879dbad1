/*
 * Turns a text description into materials, looked up by part name, and a list of makers for parts
 * that no mesh file supplies; objects are then built from both. While reading, one text reader
 * passes from `ReadKind`, which takes the first line, to `ReadSections`, and `Digest` converts the
 * raw keys into their final form. `Build` starts from a mesh or an empty object, adds the extra
 * parts and then dresses the whole tree. Nothing read is changed by building, so one description
 * serves many objects.
 */
#include "Korvel/scene/KObjectDescription.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLoader.h"
#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KGameObject.h"
#include "Korvel/scene/KSprite.h"

#include <algorithm>

namespace {

constexpr std::string_view kParticlesKind = "particles";
constexpr std::string_view kEmptyKind = "empty";

// The next line of a sprite's or a beam's block; empty past the end of the file.
std::string_view NextLine(CKTextReader& lines)
{
    lines.NextLine();
    return lines.Line();
}

} // namespace

// The keys under one header. `Get` leaves its variable alone when the key is absent.
struct CKObjectDescription::Section {
    // Keys are stored in lower case, so `key` must be given in lower case.
    const std::string* Find(std::string_view key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    template <typename Value>
    void Get(std::string_view key, Value& value) const
    {
        const std::string* text = Find(key);
        if (!text)
            return;
        // Types other than Vec3 and float go through `ToInt`. That includes the optional
        // `Material::layer`, which thus holds a value just when its key is present.
        if constexpr (std::is_same_v<Value, Vec3>)
            value = CKFields(*text, ',').Vector(0);
        else if constexpr (std::is_same_v<Value, float>)
            value = ToFloat(*text);
        else
            value = ToInt(*text);
    }

    EmitterSettings ToEmitter() const;
    Material ToMaterial() const;

    std::string name;
    std::map<std::string, std::string, std::less<>> values{};
};

// Settings whose key is absent keep the defaults of `EmitterSettings`.
EmitterSettings CKObjectDescription::Section::ToEmitter() const
{
    EmitterSettings emitter;
    Get("position", emitter.position);
    Get("velocity", emitter.velocity);
    Get("emitdir", emitter.emitDirection);
    Get("wind", emitter.wind);
    Get("gravity", emitter.gravity);
    Get("scale", emitter.scale);
    Get("persecond", emitter.perSecond);
    Get("timetolive", emitter.timeToLive);
    Get("coneangle", emitter.coneAngle);
    Get("frames", emitter.frames);
    Get("types", emitter.types);
    Get("emitcount", emitter.emitCount);
    Get("tail", emitter.tail);
    Get("scalespeed", emitter.scaleSpeed);
    Get("sparks", emitter.sparks);
    Get("radius", emitter.radius);
    Get("mindist", emitter.minDistance);
    return emitter;
}

CKObjectDescription::Material CKObjectDescription::Section::ToMaterial() const
{
    Material material;
    // Files are appended as found, so a missing number leaves no gap: with the first and third
    // alone, the third goes to stage 1. Hence the separate `hasFirstTexture`.
    for (const char* key : {"texturefile1", "texturefile2", "texturefile3"})
        if (const std::string* file = Find(key))
            material.textures.emplace_back(*file);
    material.hasFirstTexture = Find("texturefile1") != nullptr;

    // The word "shared" may follow. Effects here have no parameters that they could share.
    if (const std::string* text = Find("effectfile"))
        material.effectName = CKFields(*text, ',').Text(0);
    if (const std::string* text = Find("type"))
        material.translucent = ToInt(*text) > 0;
    // Once the key is present, 1 is the one value that keeps the part collidable; without the key
    // it stays so by default.
    if (const std::string* text = Find("collision"))
        material.collidable = ToInt(*text) == 1;
    Get("glow", material.layer);

    if (const std::string* text = Find("vertexeffect")) {
        // "anim 4,4,20" gives the keyword "anim" and the parameters "4", "4" and "20". The
        // parameters must not contain spaces, as just the second word is split at commas.
        const CKFields words(*text, ' ');
        const CKFields parameters(words.Text(1), ',');
        material.vertexEffect = words.Text(0);
        material.vertexEffectParameters.assign(parameters.begin(), parameters.end());
    }
    return material;
}

std::unique_ptr<const CKObjectDescription> CKObjectDescription::Read(std::string_view fileName)
{
    CKFileReader file(EnginePath("Objects", fileName));
    if (Failed(file.Load())) {
        Log("can't open file - {}\n", fileName);
        return nullptr;
    }

    auto description = std::make_unique<CKObjectDescription>();
    description->fileName = fileName;
    CKTextReader lines(file.GetData());
    if (!description->ReadKind(lines)) {
        Log("undefined mesh in file - {}\n", fileName);
        return nullptr;
    }
    // The sections live only for this call, so whatever `Digest` keeps has to be a copy.
    description->Digest(description->ReadSections(lines));
    return description;
}

// A file without any line passes, and fails later as a mesh without a name.
bool CKObjectDescription::ReadKind(CKTextReader& lines)
{
    if (!lines.NextLine())
        return true;
    const CKFields fields(lines.Line(), '=');
    // Kept as written, while the key before it is compared in lower case. `Digest` and `Build`
    // compare the kind exactly, so "particles" and "empty" must be in lower case.
    kind = fields.Text(1);
    return lines.GetLineType() == LineType::Plain && ToLower(fields.Text(0)) == "object" && !kind.empty();
}

// In the order of their first keys; a header without keys makes no section.
std::vector<CKObjectDescription::Section> CKObjectDescription::ReadSections(CKTextReader& lines)
{
    std::vector<Section> sections;
    std::string current;
    while (lines.NextLine()) {
        const std::string_view line = lines.Line();
        if (lines.GetLineType() == LineType::Section) {
            // The two block readers consume the lines of their block and return the new part's
            // name. Keys that follow are therefore filed under, say, "sprite0". These two headers
            // are matched exactly, while other names are lowered first.
            current = line == "sprite"        ? ReadSprite(lines)
                      : line == "autosprite2" ? ReadBeam(lines)
                                              : ToLower(line);
            continue;
        }
        // A header that comes back continues its earlier section, and keys ahead of the first
        // header go to a section with an empty name.
        const auto found = std::ranges::find(sections, current, &Section::name);
        Section& section = found == sections.end() ? sections.emplace_back(Section{current}) : *found;
        const CKFields fields(ToLower(line), '=');
        // A repeated key overwrites the earlier value. Values are in lower case too, file names
        // included.
        section.values[fields.Text(0)] = fields.Text(1);
    }
    return sections;
}

std::string CKObjectDescription::ReadSprite(CKTextReader& lines)
{
    const CKFields size(NextLine(lines), ' ');
    const CKFields place(NextLine(lines), ' ');
    // The fourth word decides: "0 0 1" and "0 0 1 1" roll, "0 0 1 0" does not.
    const bool randomRoll = place.Count() < 4 || place.Text(3) == "1";
    return AddBlock("sprite",
                    [width = size.Float(0), height = size.Float(1), offset = place.Vector(0), randomRoll] {
                        return std::make_unique<CKSprite>(width, height, offset, randomRoll);
                    });
}

std::string CKObjectDescription::ReadBeam(CKTextReader& lines)
{
    // Separate statements, since the three lines must be read in this order.
    const Vec3 start = CKFields(NextLine(lines), ' ').Vector(0);
    const Vec3 end = CKFields(NextLine(lines), ' ').Vector(0);
    const float width = ToFloat(NextLine(lines));
    return AddBlock("autosprite", [=] { return std::make_unique<CKAutoSprite>(start, end, width); });
}

// Sprites and beams are numbered together. Gives the new part's name.
std::string CKObjectDescription::AddBlock(std::string_view stem, PartMaker make)
{
    // The size is taken before the part is added, so numbering starts at 0; a beam after "sprite0"
    // becomes "autosprite1".
    extraParts.push_back({fmt::format("{}{}", stem, extraParts.size()), std::move(make)});
    return extraParts.back().name;
}

void CKObjectDescription::Digest(const std::vector<Section>& sections)
{
    for (const Section& section : sections)
        materials.emplace(section.name, section.ToMaterial());
    if (kind != kParticlesKind)
        return;

    // In a "particles" file the sections themselves are the parts: sprites and beams noted so far
    // are dropped, and an emitter is made for each section. It bears the section's name, so it
    // finds the material stored above.
    extraParts.clear();
    for (const Section& section : sections)
        extraParts.push_back({section.name, [name = section.name, emitter = section.ToEmitter()] {
                                  return std::make_unique<CKParticleEmitter>(name, emitter);
                              }});
}

std::unique_ptr<CKGameObject> CKObjectDescription::Build() const
{
    const bool fromMesh = kind != kParticlesKind && kind != kEmptyKind;
    // For the two special kinds there is no file to load, and the kind itself becomes the object's
    // name.
    auto object = fromMesh ? CKLoader::LoadMesh(kind) : std::make_unique<CKGameObject>(kind);
    if (!object) {
        Log("can't load mesh file - {}", kind);
        return nullptr;
    }

    for (const ExtraPart& extra : extraParts) {
        auto part = extra.make();
        // Set before dressing, because materials are found by name and the sprite and beam makers
        // are not given one.
        part->name = extra.name;
        object->AddPart(std::move(part));
    }
    // Runs after the parts are added, since `SetRenderLayer` reaches the culling flag through the
    // part's owner. Parts from the mesh file and extra parts are treated alike.
    for (const auto& part : object->Parts())
        Dress(*part);
    return object;
}

void CKObjectDescription::Dress(CKMesh& part) const
{
    // Stands in for a part without a section, which ends up opaque and collidable with no textures
    // or effect. It is static so that the reference below can refer to it.
    static const Material kNone;
    const auto found = materials.find(part.name);
    const Material& material = found == materials.end() ? kNone : found->second;

    // Loaded now, so that no frame has to wait for them.
    for (const CKTextureSlot& texture : material.textures)
        renderer.textureManager.Resolve(texture, CKTextureManager::Use::Scene);
    // A missing texture or effect is logged, but the part stays in the object and the rest of its
    // material still applies.
    if (!material.hasFirstTexture)
        Log("error in {}!!!\n", fileName);
    if (material.effectName.empty())
        Log("error in {}!!!\n", fileName);
    else
        renderer.effectManager.GetEffect(material.effectName);

    part.textures = material.textures;
    part.effectName = material.effectName;
    part.translucent = material.translucent;
    part.collidable = material.collidable;
    // Without a "glow" key the part keeps the layer it has.
    if (material.layer)
        part.SetRenderLayer(*material.layer);
    // The part owns its effect, so parts with the same material still advance separately. Once it
    // has one, `GetStaticBuffers` gives null and the vertices are worked out on request.
    part.SetVertexEffect(CreateVertexEffect(material.vertexEffect, material.vertexEffectParameters));

    // Children inherit nothing from this material; they are looked up under their own names.
    for (const auto& child : part.children)
        Dress(*child);
}
