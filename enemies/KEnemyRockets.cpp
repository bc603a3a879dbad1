/*
 * Flies a rocket and, through a second one that it owns, its reflection. A stop or the edge of the
 * battle hides the body at once, but the streak, the smoke and the flame run on, and Advance
 * returns true until they and the child are done. Both rockets run the same code; isChild decides
 * whether a flight is posted as an enemy's line or as the player's.
 */
#include "enemies/KEnemyRockets.h"

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KAutoSprite.h"
#include "Korvel/scene/KSprite.h"

namespace {

struct RocketKind {
    std::string_view body;
    std::string_view tail;
    std::string_view smoke;
};

constexpr RocketKind kLightRocket{"rocket3.adf", "rocket_tail3.adf", "rocket_smoke3.adf"};
constexpr RocketKind kHeavyRocket{"rocket4.adf", "rocket_tail4.adf", "rocket_smoke4.adf"};

constexpr float kLength = 3.0f;
constexpr float kDamage = 1.0f;
constexpr float kGlowSize = 2.0f;
constexpr float kTailLength = 30.0f;
constexpr float kStartSize = 0.005f; // of the fireball and of the ripple on the shield
constexpr float kFlameFadeRate = 800.0f;
constexpr float kFlameGrowth = 1.0f;

} // namespace

Status CKEnemyRockets::Build()
{
    const RocketKind& files = kind == 0 ? kLightRocket : kHeavyRocket;
    // Smoke that is switched off counts as loaded; later code asks IsLoaded before relying on it.
    if (Failed(AllOf({flame.Load("fire6.adf"), blast.Load("exp5.adf"), body.Load(files.body),
                      tail.Load(files.tail), settings.rocket ? smoke.Load(files.smoke) : Status::Ok,
                      flash.Load("fire_rocket.adf")})))
        return Status::Fail;
    glow = body->FindPart<CKSprite>("sprite0");
    tailSprite = tail->FindPart<CKAutoSprite>("autosprite0");
    if (Failed(AllOf({Require(glow, files.body, "sprite0"), Require(tailSprite, files.tail, "autosprite0")})))
        return Status::Fail;

    // This ends the recursion: the child's Init comes back into Build, so isChild has to be set
    // before Init is called.
    if (isChild)
        return Status::Ok;
    child = std::make_unique<CKEnemyRockets>(kind);
    child->isChild = true;
    return child->Init();
}

// A rocket that is aimed anew in flight goes on without its streak.
void CKEnemyRockets::Aim(const Vec3& /*target*/)
{
    body->SetPartsLocalMatrix(Matrix::Turning({1, 0, 0}, direction));
    // The streak starts 30 units behind the muzzle, so it has its full length from the first
    // frame.
    tailStart = from - direction * kTailLength;
    tail.Hide();
}

void CKEnemyRockets::OnReverse(const Vec3& point)
{
    if (!child)
        return;
    // A stop read earlier in the same update is moved to the shield, and the rocket explodes
    // there. Without one it flies on while the child heads back.
    if (stopPoint)
        stopPoint = point;
    // Only the direction of this target matters, as Aim ignores its distance. With a direction of
    // (0, 0, 1) and a hit at (0, 0, 50), the target is (0, 0, 49) and the child flies along (0, 0,
    // -1).
    child->Fire(point, point - direction);
    ShowShell(point, kStartSize);
}

bool CKEnemyRockets::Advance(float dt)
{
    const bool moving = body.IsShown();
    if (moving)
        Fly(dt);
    if (tail.IsShown())
        DrawTail(dt, moving);
    // The request is taken first, even if the body is showing, so that firing in mid-flight turns
    // the rocket and does not leave a second launch pending.
    if (TakeFireRequest() && !body.IsShown())
        Leave();

    // The child is driven from here, after the replies, so one that was fired by OnReverse leaves
    // in the same frame.
    if (child)
        child->Update(dt);
    body.Update(dt);
    tail.Update(dt);
    smoke.Update(dt);
    flash.PlayOut(dt);
    if (flame.IsShown())
        UpdateExplosion(dt);
    return body.IsShown() || tail.IsShown() || smoke.IsShown() || flame.IsShown() ||
           (child && child->IsAwake());
}

void CKEnemyRockets::Leave()
{
    SoundEvent{"enemy_rocket", from}.Post();
    active = true;
    // A stop point left from the last flight would end this one in its first frame.
    stopPoint.reset();
    position = from;
    body.ShowAt(from);
    if (smoke.IsLoaded())
        smoke.StartTrail(from);
    tailSprite->SetEndpoints(tailStart, from);
    tail.Show();
    flash.PlayAt(from);
}

void CKEnemyRockets::Fly(float dt)
{
    // This local hides the member of the same name: it is where the frame's movement began, not
    // the muzzle.
    const Vec3 from = position;
    position += direction * kSpeed * dt;
    if (stopPoint || Length(position) > kEdgeOfBattle) {
        End();
        return;
    }

    body->SetPosition(position);
    smoke.Follow(position);
    if (!settings.noVE) {
        const float size = kGlowSize * Flicker(dt);
        glow->Resize(size, size);
    }
    if (isChild)
        PostReflectedFlight(from, position, kDamage, kLength);
    else
        PostLine(position, position + direction * kLength, kDamage);
}

void CKEnemyRockets::End()
{
    body.Hide();
    smoke.Stop();
    flash.Hide();
    // A rocket that left the battle ends without a bang, and a flame still burning from an earlier
    // hit is not restarted.
    if (!stopPoint || flame.IsShown())
        return;
    flame.Ignite(*stopPoint, kStartSize, kFlameFadeRate);
    blast.PlayAt(*stopPoint);
    SoundEvent{"enemy_rocket_exp", *stopPoint}.Post();
    light.Acquire(position, kImpactLightRange);
}

// Without smoke the streak makes up for it by stretching. Either way it hurries once the rocket has stopped.
void CKEnemyRockets::DrawTail(float dt, bool moving)
{
    constexpr float kPassedAngle = 0.2f;
    // With smoke the streak keeps its 30 units in flight, then closes them at 100 units a second,
    // in 0.3 seconds. Without smoke its rear moves at 12.5 units a second, then at 25.
    const float pace = (moving ? 1.0f : 2.0f) * (smoke.IsLoaded() ? 1.0f : 0.25f);
    tailStart += direction * kSpeed * pace * dt;
    // While the rear end is behind the rocket the angle is about zero. Once it has overtaken the
    // rocket the vector points backwards and the angle jumps to about pi, which ends the streak
    // and the active state.
    if (SafeAcos(Dot(Normalize(position - tailStart), direction)) > kPassedAngle) {
        tail.Hide();
        active = false;
    } else {
        tailSprite->SetEndpoints(tailStart, position);
    }
}

// The blast is only seen for as long as the flame is.
void CKEnemyRockets::UpdateExplosion(float dt)
{
    if (flame.Alpha() > 0.0f)
        light.Set(flame->position, flame.Glow(), kImpactLightRange);
    else
        light.Release();
    flame.SpreadFacingOrigin(dt, kFlameGrowth);
    blast.Update(dt);
}
