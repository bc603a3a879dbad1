/*
 * Tests three parts of the baking tools: the oven that turns recipes into files, the packer that
 * builds the game folder, and the mesh that is scaled. The Packing fixture packs once while it is
 * set up, so its tests change the sources or the target, pack again and compare the outcome with
 * the first run.
 */
#include "tests/support/Sandbox.h"
#include "tools/bake/kit/Mesh.h"
#include "tools/bake/kit/Oven.h"
#include "tools/bake/kit/Pack.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using std::filesystem::exists;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Oven, AFailingRecipeNamesItsFileAndTheReason)
{
    const Sandbox sandbox;
    Oven oven("baked");
    // The return type has to be spelled out, since a body that only throws would be deduced as
    // void.
    oven.Add("Textures/hull.tga", []() -> Bytes { throw std::runtime_error("out of paint"); });

    EXPECT_THAT([&] { oven.Bake(); }, ThrowsMessage<std::exception>("Textures/hull.tga: out of paint"));
    EXPECT_FALSE(exists("baked/Textures/hull.tga"));
}

class Packing : public testing::Test {
protected:
    Packing()
    {
        // One file for each way of shipping: the description goes into the archive, the sound
        // stays loose beside it.
        sandbox.Write("written/Objects/box.adf", "box");
        sandbox.Write("baked/Sounds/ping.wav", "ping");
        PackAll();
    }

    // Static, so that it can be handed to EXPECT_THAT as a plain callable.
    static void PackAll() { Pack({"written", "baked"}, "unpacked", "run"); }
    Bytes Archive() const { return sandbox.Read("run/Korvel/korvel1.dat"); }

    Sandbox sandbox;
};

TEST_F(Packing, FollowsTheSourcesAndKeepsThePlayersFiles)
{
    sandbox.Write("run/Korvel.cfg", "settings");
    sandbox.Write("run/Korvel/records.dat", "records");
    sandbox.Remove("written/Objects/box.adf");
    sandbox.Write("written/Objects/ball.adf", "ball");
    PackAll();

    EXPECT_EQ(sandbox.Read("run/Korvel.cfg"), "settings");
    EXPECT_EQ(sandbox.Read("run/Korvel/records.dat"), "records");
    EXPECT_EQ(sandbox.Read("run/Korvel/Sounds/ping.wav"), "ping");
    // Comparing whole archives shows that the removed box is gone and that the sound was not
    // packed.
    EXPECT_EQ(Archive(), MakeArchive({{"Objects/ball.adf", "ball"}}));
    EXPECT_FALSE(exists("unpacked/Korvel/Objects/box.adf"));
}

TEST_F(Packing, RefusesAPathMadeTwice)
{
    const Bytes before = Archive();
    // Both source trees now hold the same relative path. The clash has to be noticed before the
    // archive is touched, or the old one would be lost to a failed run.
    sandbox.Write("baked/Objects/box.adf", "another box");

    EXPECT_THAT(PackAll, ThrowsMessage<std::exception>(HasSubstr("Objects/box.adf")));
    EXPECT_EQ(Archive(), before);
}

TEST_F(Packing, AFullDiskLeavesTheOldArchiveAndNoHalfOfTheNew)
{
    const Bytes before = Archive();
    sandbox.Write("written/Objects/ball.adf", "ball");
    // Every write to /dev/full fails for lack of space, so a link to it under the partial file's
    // name stands in for a full disk.
    std::filesystem::create_symlink("/dev/full", "run/Korvel/korvel1.dat.partial");

    ASSERT_THAT(PackAll, ThrowsMessage<std::exception>(HasSubstr("korvel1.dat")));
    EXPECT_EQ(Archive(), before);
    // exists() follows links, and /dev/full is there, so this is false because the link itself has
    // been removed.
    EXPECT_FALSE(exists("run/Korvel/korvel1.dat.partial"));
}

TEST(Mesh, KeepsFacingOutwardWhenMirrored)
{
    // An odd number of negative factors mirrors the mesh and reverses the winding of its
    // triangles; with two they cancel out. The list has zero, one, two and three.
    for (const Vec3& scale : {Vec3(1, 2, 1), Vec3(-1, 2, 1), Vec3(-1, -1, 3), Vec3(-1, -1, -1)}) {
        const Mesh mesh = Mesh::Sphere(1.0f, 8, 6).Transformed(Matrix::Scaling(scale));
        float volume = 0.0f; // six times over, and negative if the triangles face inward
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
            // this product.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
        }
        EXPECT_GT(volume, 0.0f);
        // The sphere is centred on the origin, so a normal points outward when it leans the same
        // way as its vertex's position.
        for (const MeshVertex& vertex : mesh.vertices)
            ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0.0f);
    }
}

} // namespace
} // namespace bake
