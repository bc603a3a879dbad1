/*
 * Checks how binary mesh files and text descriptions turn into game objects. The fixture writes a
 * mesh built with the bake tools, and the tests add descriptions that refer to it and dress its
 * parts. What the loader has read is kept until the renderer's static buffers are released, so the
 * helpers release them before reusing a file name. They clear the log as well, so that a complaint
 * found afterwards belongs to the latest load.
 */
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KParticleEmitter.h"
#include "Korvel/scene/KSprite.h"
#include "tests/Korvel/scene/SceneFixture.h"
#include "tools/bake/kit/Mesh.h"

#include <cstring>

namespace {

class Loader : public SceneFixture {
protected:
    // ship is initialised before this body runs, although it is declared further down.
    Loader() { Write("Ship.a3d", ship); }

    void Write(const std::string& name, std::string_view bytes)
    {
        sandbox.Write("Korvel/Objects/" + name, bytes);
    }

    std::unique_ptr<CKGameObject> Load(std::string_view description)
    {
        renderer.ReleaseStaticBuffers();
        log.Clear();
        Write("test.adf", description);
        return CKLoader::LoadObject("test.adf");
    }

    bool Accepts(std::string_view meshFile)
    {
        renderer.ReleaseStaticBuffers();
        log.Clear();
        Write("test.a3d", meshFile);
        const bool loaded = CKLoader::LoadMesh("test.a3d") != nullptr;
        // Exactly one of the two must hold: a mesh that loads leaves no such complaint, and one
        // that fails leaves it.
        EXPECT_NE(loaded, log.Contains("can't find \"test.a3d\" mesh or i/o error"));
        return loaded;
    }

    static bake::Mesh Triangle(float size)
    {
        return {{{.position = {1, 1, 1}}, {.position = {size, 1, 1}}, {.position = {1, size, 1}}}, {0, 1, 2}};
    }

    // Hull's child and the second top-level node share the name wing; their triangles of 2 and 5
    // tell them apart.
    const std::string ship = bake::MeshFile({
        {"Hull", Triangle(50), {{{0, 0, 0}, {1, 1, 1}}, {{3, 0, 0}, {1, 2, 1}}}, {{"wing", Triangle(2)}}},
        {"wing", Triangle(5)},
    });
};

TEST_F(Loader, AMeshFileGivesNestedPartsWithTheirBoxes)
{
    const auto object = CKLoader::LoadMesh("Ship.a3d");
    ASSERT_TRUE(object);
    const CKMesh& hull = *object->FindPart("hull");
    const CKMesh& wing = *object->FindPart("wing");
    EXPECT_EQ(hull.GetCollisionBoxCount(), 2);
    // The bounds follow the collision boxes, reaching 3 + 1 = 4 in x and 2 in y, and not the
    // hull's own triangle, which reaches 50.
    EXPECT_EQ(hull.GetBoundingBox().max, Vec3(4, 2, 1.001f));
    // The file gives this wing no box, so one is made from its vertices: 1 to 5 in x and y, with
    // the middle at 3.
    EXPECT_THAT(wing.GetCollisionBox(0).GetCentre(), IsNear(Vec3(3, 3, 1)));
    EXPECT_EQ(wing.GetVertices()[1].position.x, 5);
    EXPECT_EQ(hull.children.at(0)->GetVertices()[1].position.x, 2);
}

TEST_F(Loader, ACutOrForgedMeshGivesNoObject)
{
    // A file opens with a 32-byte header or with four zero bytes, and a nonzero start tells the
    // header form.
    const std::string plain = ship.substr(ship[0] ? 32 : 4); // from the node count on
    const auto withInt = [](std::string bytes, size_t offset, int32_t value) {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    const std::string file = std::string(4, '\0') + plain;
    EXPECT_TRUE(Accepts(file));
    EXPECT_TRUE(Accepts(withInt(std::string(32, 'x') + plain, 0, 1))) << "with a header";

    for (size_t length = 0; length < file.size(); length += 7)
        EXPECT_FALSE(Accepts(file.substr(0, length))) << length;

    // Offsets into the form with four leading zero bytes. From the vertex count at 272, 4 + 3 * 48
    // bytes lead to the index count at 420, 4 + 3 * 2 to the box count at 430, and 4 + 2 * 96 to
    // the child count at 626. A change to Hull's data or to the format moves them.
    constexpr size_t kNodes = 4, kVertices = 272, kIndices = 420, kBoxes = 430, kChildren = 626;
    for (const size_t count : {kNodes, kVertices, kIndices, kBoxes, kChildren})
        for (const int32_t value : {-1, 0x7FFFFFFF})
            EXPECT_FALSE(Accepts(withInt(file, count, value))) << count;
    // Indices take 16 bits and start right after their count. The vertices are 0 to 2, so 3 is one
    // too far.
    EXPECT_FALSE(Accepts(withInt(file, kIndices + 4, 3))) << "an index beyond the vertices";

    // A node with zero counts, its child count in the last four bytes at 276. Chained 50000 deep,
    // the counts agree with the data, yet the file must be refused: a reader recursing that far
    // could exhaust the stack.
    const std::string node(280, '\0');
    std::string deep = withInt(std::string(8, '\0'), kNodes, 1);
    for (int i = 0; i < 50000; ++i)
        deep += withInt(node, 276, 1);
    EXPECT_FALSE(Accepts(deep + node));
}

TEST_F(Loader, SectionsDressThePartsOfTheirName)
{
    const auto object =
        Load("OBJECT = ship.a3d\n"
             "[HULL]\nTextureFile1 = Hull.TGA\ntexturefile3 = glow.tga\neffectfile = lit.fx, SHARED\n"
             "[wing]\ntexturefile1 = a.tga\neffectfile = a.fx\ncollision = 2\ntype = 0\n"
             "[sprite]\n2 3\n0 0 1 0\ntexturefile1 = a.tga\neffectfile = a.fx\nglow = 2\n"
             "vertexeffect = anim 2,2,1\n"
             "[autosprite2]\n1 2 3\n4 5 6\n0.5\ntexturefile1 = a.tga\neffectfile = a.fx\n"
             "[wing]\ntype = 1\n");
    ASSERT_TRUE(object);
    EXPECT_THAT(log.Complaints(), testing::IsEmpty());

    const CKMesh& hull = *object->Parts().at(0);
    // Texture keys 1 and 3 make two entries side by side, with no gap for 2.
    ASSERT_EQ(hull.textures.size(), 2u);
    EXPECT_EQ(hull.textures[0].Name(), "hull.tga");
    EXPECT_EQ(hull.effectName, "lit.fx");
    EXPECT_TRUE(hull.collidable && !hull.translucent);
    // Sections reach nested parts too: this is Hull's child wing.
    EXPECT_TRUE(!hull.children.at(0)->collidable && hull.children[0]->translucent);

    // Sprites and beams share one running count for their names, whatever digit the header
    // carries: [sprite] becomes sprite0 and [autosprite2] becomes autosprite1.
    const auto* sprite = object->FindPart<CKSprite>("sprite0");
    ASSERT_TRUE(sprite);
    object->Update(3);
    // The fourth number on the position line fixes the roll at 0. Without it the roll is random,
    // and this corner could not be predicted.
    EXPECT_THAT(sprite->GetVertices()[0].position, IsNear(Vec3(2, 3, 1)));
    EXPECT_EQ(object->FindEffect<CKAnimEffect>("sprite0")->frame, 3);
    EXPECT_TRUE(object->noCull);

    const auto* beam = object->FindPart<CKAutoSprite>("autosprite1");
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->end, Vec3(4, 5, 6));
    EXPECT_EQ(beam->width, 0.5f);
}

TEST_F(Loader, EachSectionWithAKeyMakesAnEmitter)
{
    const auto object =
        Load("object=particles\n[Smoke]\nposition=1,2\n[bare]\n[fire]\nemitcount=3\npersecond=9\n"
             "[SMOKE]\nemitdir=0,0,5\n");
    // [Smoke] and [SMOKE] describe one emitter, and [bare], having no key, makes none.
    ASSERT_EQ(object->Parts().size(), 2u);
    EXPECT_TRUE(log.Contains("error in test.adf!!!"));
    const auto* smoke = object->FindPart<CKParticleEmitter>("smoke");
    EXPECT_EQ(object->Parts()[0].get(), smoke);
    EXPECT_EQ(smoke->position, Vec3(1, 2, 0));
    EXPECT_EQ(smoke->emitDirection, Vec3(0, 0, 5));
    EXPECT_TRUE(smoke->endless);
    object->Update(1);
    // A second at 9 per second would give 9 particles, but emitcount holds the number to 3.
    EXPECT_EQ(object->FindPart<CKParticleEmitter>("fire")->GetParticleCount(), 3);
}

TEST_F(Loader, ABadDescriptionSaysWhatIsWrong)
{
    // The word empty is matched with its case, so Empty is taken for the name of a mesh file.
    const std::pair<const char*, const char*> cases[] = {
        {"[object=empty]\n", "undefined mesh in file - test.adf"},
        {"thing=empty\n", "undefined mesh in file - test.adf"},
        {"object=\n", "undefined mesh in file - test.adf"},
        {"object=Empty\n", "can't load mesh file - Empty"},
        {"// nothing\n", "can't load mesh file - "},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_TRUE(log.Contains(complaint)) << text;
    }
    // A sprite section without its number lines still makes a part, with a width of 0.
    EXPECT_EQ(Load("object=empty\n[sprite]\n")->FindPart<CKSprite>("sprite0")->width, 0);
}

TEST_F(Loader, FilesAreReadOnceUntilTheStaticBuffersAreReleased)
{
    const auto first = Load("object=ship.a3d\n[sprite]\n1 1\n0 0 0\n");
    // A failed open is remembered too: late.adf still fails after it has been written, until the
    // release below.
    EXPECT_FALSE(CKLoader::LoadObject("late.adf"));
    EXPECT_TRUE(log.Contains("can't open file - late.adf"));
    sandbox.Remove("Korvel/Objects/test.adf");
    sandbox.Remove("Korvel/Objects/Ship.a3d");
    Write("late.adf", "object=empty\n");

    // Both files are gone by now, so this is built from what was kept, found despite the different
    // letter case.
    const auto second = CKLoader::LoadObject("TEST.adf");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->FindPart("hull")->GetStaticBuffers(), first->FindPart("hull")->GetStaticBuffers());
    EXPECT_NE(second->FindPart("sprite0")->GetVertices()[0].position,
              first->FindPart("sprite0")->GetVertices()[0].position)
        << "each has a roll of its own";
    EXPECT_FALSE(CKLoader::LoadObject("late.adf"));

    renderer.ReleaseStaticBuffers();
    EXPECT_FALSE(CKLoader::LoadObject("test.adf"));
    EXPECT_TRUE(CKLoader::LoadObject("late.adf"));
    // An object made earlier holds on to its buffers across the release.
    EXPECT_EQ(first->FindPart("hull")->GetIndexCount(), 3);
}

TEST_F(Loader, AnObjectBorrowsPartsFromDescriptions)
{
    Write("ship.adf", "object=ship.a3d\n");
    CKGameObject object("fighter");
    EXPECT_EQ(object.LoadParts("missing.adf"), Status::Fail);
    EXPECT_EQ(object.LoadParts("ship.adf"), Status::Ok);
    EXPECT_EQ(object.AddPartFromFile("ship.adf", "wing", "shield"), Status::Ok);
    // Refused because shield is taken; AddPart would have added an underscore to the name instead.
    EXPECT_EQ(object.AddPartFromFile("ship.adf", "wing", "shield"), Status::Fail);
    EXPECT_EQ(object.AddPartFromFile("ship.adf", "keel", "other"), Status::Fail);
    EXPECT_EQ(object.AddPartFromFile("missing.adf", "wing", "other"), Status::Fail);
    // hull, wing and shield: the failed calls have added nothing.
    ASSERT_EQ(object.Parts().size(), 3u);

    object.SetPosition({9, 0, 0});
    EXPECT_EQ(object.FindPart("shield")->worldMatrix.Origin(), Vec3(9, 0, 0));
}

} // namespace
