#pragma once

#include "Korvel/scene/KParticleEmitter.h"

#include <functional>
#include <map>

class CKTextReader;

// An object description (".adf"), read once so that any number of objects can be built from it.
//
//     object = fighter.a3d          a mesh file, or "particles", or "empty"
//     [hull]                        how the part "hull" looks; in a "particles" file, also an emitter
//     texturefile1 = hull.tga
//     effectfile = lit.fx
//     [sprite]                      adds the part "sprite0": half sizes, then offset and whether to roll
//     2 2
//     0 0 1 1
//     vertexeffect = anim 4,4,20    keys that follow belong to it
//     [autosprite2]                 adds the beam "autosprite1": start, end, half width
class CKObjectDescription {
public:
    // The name is relative to the folder "Objects". A file that is missing or broken is logged and gives
    // null.
    static std::unique_ptr<const CKObjectDescription> Read(std::string_view fileName);

    // Null, and logged, when the mesh file does not load.
    std::unique_ptr<CKGameObject> Build() const;

private:
    struct Section;

    // What a section says of its part's looks.
    struct Material {
        std::vector<CKTextureSlot> textures;
        std::string effectName;
        bool hasFirstTexture = false;
        bool translucent = false;
        bool collidable = true;
        std::optional<int> layer;
        std::string vertexEffect; // the keyword; empty for none
        std::vector<std::string> vertexEffectParameters;
    };

    using PartMaker = std::function<std::unique_ptr<CKMesh>()>;

    // A part that does not come from the mesh file: a sprite, a beam or an emitter.
    struct ExtraPart {
        std::string name;
        PartMaker make;
    };

    bool ReadKind(CKTextReader& lines);
    std::vector<Section> ReadSections(CKTextReader& lines);
    std::string ReadSprite(CKTextReader& lines);
    std::string ReadBeam(CKTextReader& lines);
    std::string AddBlock(std::string_view stem, PartMaker make);
    void Digest(const std::vector<Section>& sections);
    void Dress(CKMesh& part) const;

    std::string fileName;
    std::string kind;
    std::vector<ExtraPart> extraParts; // in file order
    std::map<std::string, Material, std::less<>> materials;
};
