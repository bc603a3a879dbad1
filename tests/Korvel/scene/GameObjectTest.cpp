/*
 * Checks how a game object places its parts, answers rays, copies itself and disappears. Its
 * setters refresh the parts' world matrices and the object's bounds at once, so the ray tests need
 * no update in between. Solid supplies the parts, with a collision box reaching 1 each way from
 * the origin unless the test passes another. Two tests work on bare boxes, one of them holding the
 * quick reject against the exact ray test.
 */
#include "tests/Korvel/scene/SceneFixture.h"

namespace {

class GameObject : public SceneFixture {
protected:
    CKGameObject object{"ship"};
};

TEST(BoundingBox, ReportsOnlyWhereARayEntersWithinItsRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Distance counts in lengths of the direction: with {0, 2, 0}, the 4 units from -5 to the face
    // at -1 give 2. Slanting, x enters at 2 and y at 1.5, and the later one is the entry. Past a
    // corner, y has left at 1.5 before x enters at 2, a miss. A range of 4 does not include a face
    // at exactly 4.
    const struct {
        const char* what;
        Ray ray;
        std::optional<float> distance;
    } cases[] = {
        {"head on", {{0, 0, -5}, {0, 0, 1}, 100}, 4},
        {"from the far side", {{5, 0.5f, 0}, {-1, 0, 0}, 100}, 4},
        {"a long direction", {{0, -5, 0}, {0, 2, 0}, 100}, 2},
        {"slanting", {{-3, -2.5f, 0}, {1, 1, 0}, 100}, 2},
        {"from the surface", {{0, 0, -1}, {0, 0, 1}, 100}, 0},
        {"range ends at the face", {{0, 0, -5}, {0, 0, 1}, 4}, {}},
        {"from inside", {{0, 0, 0}, {0, 0, 1}, 100}, {}},
        {"pointing away", {{0, 0, -5}, {0, 0, -1}, 100}, {}},
        {"alongside", {{1.1f, 0, -5}, {0, 0, 1}, 100}, {}},
        {"past a corner", {{-3, -0.5f, 0}, {1, 1, 0}, 100}, {}},
        {"no direction", {{0, 0, 0}, {0, 0, 0}, 100}, {}},
        {"not a number", {{nan, 0, -5}, {0.1f, 0, 1}, 100}, {}},
    };
    const CKBoundingBox box(Vec3(0), Vec3(1));
    for (const auto& c : cases) {
        const auto hit = box.RayTest(c.ray);
        EXPECT_EQ(hit ? std::optional(hit->distance) : std::nullopt, c.distance) << c.what;
    }
}

TEST_F(GameObject, TheQuickRejectNeverLosesAHit)
{
    const auto point = [](float reach) {
        return Vec3{RandomBetween(-reach, reach), RandomBetween(-reach, reach), RandomBetween(-reach, reach)};
    };
    int hits = 0, rejected = 0;
    for (int i = 0; i < 20000; ++i) {
        const CKBoundingBox box{point(2), point(4)}; // negative extents make it flat
        const Ray ray{point(6), Normalize(point(1)), RandomBetween(0, 20)};
        const bool hit = box.RayTest(ray).has_value();
        // The rule holds one way: a box that may be touched can still be missed, but a hit must
        // not be rejected.
        ASSERT_TRUE(!hit || box.MayTouch(ray));
        hits += hit;
        rejected += !box.MayTouch(ray);
    }
    // Random input could pass without proving much, so these floors demand real hits and a reject
    // that catches over three quarters of the 20000 rays.
    EXPECT_GT(hits, 100);
    EXPECT_GT(rejected, 15000);
}

TEST_F(GameObject, ScalesThenTurnsThenMovesOnlyWhenDirty)
{
    const CKMesh& part = object.AddPart(Solid("hull"));
    object.scale = {2, 3, 4};
    object.rotation = {0.5f, 1.0f, 0.25f};
    object.UpdateTransform();
    // Writing the fields directly marks nothing dirty, so this update changes nothing. SetPosition
    // then brings in the scale and rotation as well.
    EXPECT_EQ(part.worldMatrix, Matrix());

    object.SetPosition({1, 2, 3});
    // The product applies from left to right. rotation holds pitch in x, yaw in y and roll in z,
    // so its middle value, 1.0, comes first here.
    const Matrix expected = Matrix::Scaling({2, 3, 4}) * Matrix::RotationYawPitchRoll(1.0f, 0.5f, 0.25f) *
                            Matrix::Translation({1, 2, 3});
    EXPECT_THAT(part.worldMatrix.TransformPoint({1, -2, 3}), IsNear(expected.TransformPoint({1, -2, 3})));

    Vec3 farthest(-100.0f);
    // The three low bits of i choose a sign per axis, which visits the eight corners of the part's
    // box.
    for (int i = 0; i < 8; ++i)
        farthest =
            glm::max(farthest, expected.TransformPoint({i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1}));
    EXPECT_THAT(object.boundingBox.max, IsNear(farthest));

    object.SetWorldMatrix(Matrix::Translation({5, 0, 0}));
    EXPECT_EQ(object.position, Vec3(5, 0, 0));
    // The new matrix replaces the earlier scale and rotation too, so the box reaches 1 each way
    // around x 5.
    EXPECT_EQ(object.boundingBox.min, Vec3(4, -1, -1));
}

TEST_F(GameObject, RaysMeetTheTurnedBoxAndNotItsBounds)
{
    object.AddPart(Solid("spar", {{Vec3(0), {5, 0.5f, 0.5f}}}));
    object.SetPartsLocalMatrix(Matrix::RotationZ(kPi / 4));
    object.SetScale(2);
    object.SetPosition({100, 0, 0});

    // Without position and scale the ray passes (3, 3), which is 4.24 along the spar at 45 degrees
    // and within its 5. The near face is at -0.5 * 2 = -1, 8 away from -9. The ray at (106, -6)
    // crosses the object's bounds but passes 4.24 beside the spar's axis.
    const auto hit = object.RayTest({{106, 6, -9}, {0, 0, 1}, 50});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(106, 6, -1)));
    EXPECT_NEAR(hit->distance, 8, 1e-4);
    EXPECT_FALSE(object.RayTest({{106, -6, -9}, {0, 0, 1}, 50}));

    // A zero scale has no inverse to carry the ray into the part's space; the answer must be a
    // miss.
    object.SetScale(0);
    EXPECT_FALSE(object.RayTest({{100, 0, -9}, {0, 0, 1}, 50}));
}

TEST_F(GameObject, RaysTakeTheFirstSolidPartAndReachMovedChildren)
{
    CKMesh& far = object.AddPart(Solid("far", {{{0, 0, 10}, Vec3(1)}}));
    CKMesh& near = object.AddPart(Solid("near"));
    const Ray ray{{0, 0, -5}, {0, 0, 1}, 100};
    // The first collidable part in list order answers: the far one, with its face at 9, although
    // the near one would give 4.
    EXPECT_EQ(object.RayTest(ray)->distance, 14);
    far.collidable = false;
    EXPECT_EQ(object.RayTest(ray)->distance, 4);

    CKMesh& turret = near.AddChild(Solid("turret"));
    turret.SetLocalMatrix(Matrix::Translation({20, 0, 0}));
    const Ray atTurret{{20, 0, -5}, {0, 0, 1}, 100};
    EXPECT_EQ(object.boundingBox.max.x, 21);
    EXPECT_TRUE(object.RayTest(atTurret));
    // Switching off one of these is enough to hide the turret from the ray, its parent's visible
    // flag included.
    for (bool* flag : {&turret.visible, &turret.collidable, &near.visible, &object.collidable}) {
        *flag = false;
        EXPECT_FALSE(object.RayTest(atTurret));
        *flag = true;
    }
}

TEST_F(GameObject, KeepsPartNamesApart)
{
    for (const char* expected : {"n", "n_", "n__"})
        EXPECT_EQ(object.AddPart(Solid("n")).name, expected);
    EXPECT_EQ(object.FindPart("N"), nullptr);
}

TEST_F(GameObject, ACloneSharesGeometryAndStartsItsEffectsAfresh)
{
    CKMesh& hull = object.AddPart(Solid("hull"));
    hull.SetTextureName("hull.tga", 2);
    hull.AddChild(Solid("fin"));
    object.AddPart(Solid("lamp")).SetVertexEffect(CreateVertexEffect("fade", {"100"}));
    object.SetPosition({7, 0, 0});
    object.Update(1);

    const auto clone = object.Clone();
    const CKMesh& copy = *clone->FindPart("hull");
    EXPECT_EQ(copy.GetStaticBuffers(), hull.GetStaticBuffers());
    EXPECT_EQ(copy.textures.at(0).Name(), "hull.tga");
    EXPECT_EQ(copy.children.at(0)->GetOwner(), clone.get());
    EXPECT_EQ(copy.worldMatrix, Matrix());
    // One second of fading at 100 takes 255 to 155, while the clone's own effect begins again at
    // 255.
    EXPECT_EQ(object.FindEffect<CKFadeEffect>("lamp")->alpha, 155);
    EXPECT_EQ(clone->FindEffect<CKFadeEffect>("lamp")->alpha, 255);
    EXPECT_EQ(clone->FindEffect<CKAnimEffect>("lamp"), nullptr);

    CKGameObject plain("plain");
    // Skip leaves out the lamp because it carries a vertex effect.
    plain.CloneParts(object, AnimatedParts::Skip);
    EXPECT_TRUE(plain.FindPart("hull") && !plain.FindPart("lamp"));
}

TEST_F(GameObject, ADeadObjectIsNeitherFoundNorDrawn)
{
    auto mortal = std::make_unique<CKGameObject>("mortal");
    mortal->AddPart(Solid("hull")).AddChild(Solid("fin"));
    mortal->Update(0);
    const ObjectId id = mortal->Id();
    EXPECT_EQ(CKGameObject::Find(id), mortal.get());
    EXPECT_EQ(renderer.Submissions().size(), 2u);

    mortal.reset();
    // Created right after the death, it may land in the freed memory; the old id must still lead
    // nowhere.
    const CKGameObject successor("successor");
    EXPECT_EQ(CKGameObject::Find(id), nullptr);
    EXPECT_EQ(CKGameObject::Find(ObjectId::None), nullptr);
    EXPECT_TRUE(renderer.Submissions().empty());
}

} // namespace
