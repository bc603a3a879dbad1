/*
 * Runs enemies frame by frame without a player and records what they post and draw, so that tests
 * can ask about it afterwards. Step updates the ships, copies the frame's new messages into the
 * journal and keeps the renderer's submissions. Shoot and AnswerShots post between frames, for the
 * next Step to deal with. The journal grows until Forget, while the drawn parts are replaced in
 * every frame.
 */
#include "tests/enemies/Battlefield.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/core/KRandom.h"
#include "Korvel/render/KCamera.h"
#include "Korvel/render/KGraphics.h"
#include "Korvel/scene/KParticleEmitter.h"

#include <algorithm>

namespace {

// Messages on other channels never reach the journal, so a test that asks for one not listed here
// finds nothing.
constexpr std::array<std::string_view, 14> kChannels{
    "game_interface", "enemy_lasers", "lasers",      "f_exp",        "d_exp",
    "sound_casher",   "bonus",        "mission",     "space_camera", "space_map",
    "fighter_hit0",   "fighter_hit1", "cease_fire0", "cease_fire1"};

size_t MessageCount(std::string_view channel)
{
    const CKMessageList* list = commandManager.GetMessages(channel);
    return list ? list->size() : 0;
}

} // namespace

Battlefield::Battlefield()
{
    sandbox.AddGameContent();
    // Settings, random seed and command manager outlive a test, so they are put back here;
    // otherwise results could depend on the tests run before.
    settings = {};
    settings.screenWidth = 1024;
    settings.screenHeight = 768;
    settings.missionTarget = flagshipTarget = {410, 0, 0};
    settings.spreadRadius = 20.0f;
    SeedRandom(7);
    commandManager.Clear();
    Look(kOrigin, {1, 0, 0});
}

Battlefield::~Battlefield()
{
    Clear();
}

CKFighter& Battlefield::LaunchFighter(int type, const Vec3& from, const Vec3& goal, int fleet)
{
    CKFighter& fighter = Add<CKFighter>(type);
    fighter.Park();
    fighter.Launch(from, goal, fleet);
    return fighter;
}

CKDestroyer& Battlefield::LaunchDestroyer(int type, const Vec3& from, const Vec3& goal, int fleet)
{
    CKDestroyer& destroyer = Add<CKDestroyer>(type);
    destroyer.Park();
    destroyer.Launch(from, goal, fleet);
    return destroyer;
}

CKFlagship& Battlefield::LaunchFlagship(int type, const Vec3& at, int fleet)
{
    CKFlagship& flagship = Add<CKFlagship>(type);
    flagship.Station(at);
    flagship.Arrive(fleet);
    return flagship;
}

void Battlefield::Clear()
{
    fighterList.clear();
    // These are bare pointers to parts, so they go before the entities that own them.
    drawn.clear();
    entities.clear();
    explosionPool.reset();
    commandManager.Clear();
    Forget();
}

void Battlefield::Look(const Vec3& eye, const Vec3& at)
{
    CKCamera camera;
    camera.eye = eye;
    camera.lookAt = at;
    camera.fov = 1.1635529f;
    camera.near1 = 0.5f;
    camera.far1 = 900.0f;
    camera.far2 = 1200.0f;
    renderer.SetCamera(camera, false);
}

// The frame's submissions are left with the renderer, for a picture, until the next one begins.
void Battlefield::Step(float dt)
{
    renderer.RenderFrame();
    std::array<size_t, kChannels.size()> known;
    // Messages already waiting, such as a test's own shot, are counted first so that the journal
    // takes just those added by the updates: with 2 waiting and 3 new, it copies indexes 2 to 4.
    std::ranges::transform(kChannels, known.begin(), MessageCount);

    now += dt;
    for (const auto& entity : entities)
        entity->Update(dt);
    if (explosionPool)
        explosionPool->Update(dt);

    // Within a frame the journal follows the order of kChannels, so posting order holds inside one
    // channel but not between two.
    for (size_t i = 0; i < kChannels.size(); ++i)
        for (size_t next = known[i]; next < MessageCount(kChannels[i]); ++next)
            journal.push_back({now, kChannels[i], (*commandManager.GetMessages(kChannels[i]))[next]});
    drawn = renderer.Submissions();
    commandManager.Tick();
}

void Battlefield::Run(float seconds, const std::function<void()>& each)
{
    // Half a frame is added before truncating, since 0.1 / kFrame may come out just below 6 and
    // would lose a frame.
    for (int frame = Truncate(seconds / kFrame + 0.5f); frame > 0; --frame) {
        if (each)
            each();
        Step();
    }
}

void Battlefield::Shoot(const CKShip& ship, float damage, ShotTag tag, int weaponId)
{
    // The ship must have a part of its own name with a collision box. The shot starts 500 units
    // ahead of the nose and flies back through the box's centre, so a ship standing in front may
    // take it instead.
    const Vec3 heart = ship.FindPart(ship.name)->GetCollisionBox(0).GetCentre();
    PlayerShot{heart + ship.forward * 500.0f, -ship.forward, damage, 1000.0f, weaponId, tag}.Post();
}

void Battlefield::Kill(CKShip& ship)
{
    // The first shots may go into the shield alone. The limit of 20 makes a ship that won't die
    // fail the test instead of hanging it.
    for (int shot = 0; shot < 20 && ship.hull > 0.0f; ++shot) {
        Shoot(ship, 1000.0f);
        Step();
    }
    ASSERT_LE(ship.hull, 0.0f);
}

std::function<void()> Battlefield::Hold(CKShip& ship)
{
    // The pose is that of the moment Hold is called; the ship is captured by reference and must
    // outlive the function.
    return [&ship, position = ship.position, orientation = ship.orientation, forward = ship.forward,
            up = ship.up] {
        ship.SetPosition(position);
        ship.orientation = orientation;
        ship.desiredDirection = ship.forward = forward;
        ship.up = up;
    };
}

void Battlefield::AnswerShots(EnemyShotReply::Answer answer, const Vec3& point)
{
    for (const EnemyShot& shot : EnemyShot::InFlight())
        if (shot.form == EnemyShot::Form::Projectile)
            EnemyShotReply{answer, shot.kind, shot.id, point}.Post();
}

std::vector<std::string> Battlefield::Texts(std::string_view channel, std::string_view command) const
{
    std::vector<std::string> texts;
    for (const auto& [time, where, message] : journal) {
        if (where == channel && command.empty())
            texts.push_back(message.command + " " + message.argument);
        else if (where == channel && message.command == command)
            texts.push_back(message.argument);
    }
    return texts;
}

int Battlefield::Count(std::string_view channel, std::string_view command) const
{
    return static_cast<int>(Texts(channel, command).size());
}

void Battlefield::ExpectVolleys(std::string_view event, int shots, float interval) const
{
    SCOPED_TRACE(event);
    // All sounds of a frame carry the same value of now, so exact floats can serve as keys for
    // volleys.
    std::map<float, int> volleys;
    for (const Entry& entry : journal)
        if (entry.channel == "sound_casher" && entry.message.command == event)
            ++volleys[entry.time];
    if (shots == 0) {
        EXPECT_EQ(volleys.size(), 0u);
        return;
    }

    ASSERT_GE(volleys.size(), 2u);
    std::optional<float> previous;
    for (const auto& [time, count] : volleys) {
        ASSERT_EQ(count, shots);
        // A volley leaves in the first frame after its interval.
        if (previous) {
            // At 2.64 volleys a second the interval is 22.7 frames, so they come 23 frames apart;
            // the allowed range is 23.2 frames, give or take 0.6.
            ASSERT_NEAR(time - *previous, interval + kFrame / 2, kFrame * 0.6f);
        }
        previous = time;
    }
}

std::vector<const CKMesh*> Battlefield::Drawn(std::string_view fileName) const
{
    const auto object = CKLoader::LoadObject(fileName);
    // The file is loaded anew just for its names: ships have parts of their own, so comparing
    // pointers would find nothing.
    const CKMesh& pattern = *object->Parts().front();
    std::vector<const CKMesh*> parts;
    for (const CKMesh* part : drawn)
        if (part->name == pattern.name && part->GetOwner()->name == object->name &&
            part->textures.at(0).Name() == pattern.textures.at(0).Name())
            parts.push_back(part);
    return parts;
}

int Battlefield::ParticlesDrawn() const
{
    int count = 0;
    for (const CKMesh* part : drawn)
        if (const auto* emitter = dynamic_cast<const CKParticleEmitter*>(part))
            count += emitter->GetParticleCount();
    return count;
}

int Battlefield::TrailsDrawn() const
{
    return static_cast<int>(std::ranges::count_if(drawn, [](const CKMesh* part) {
        return dynamic_cast<const CKTail*>(part) && part->GetIndexCount() > 0;
    }));
}

int Battlefield::LightsOn()
{
    int count = 0;
    for (int index = 1; index < platform::kLightCount; ++index)
        count += renderer.IsLightEnabled(index);
    return count;
}
