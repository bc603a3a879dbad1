#pragma once

#include "Korvel/core/KSettings.h"
#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/messages/KHudMessages.h"
#include "Korvel/messages/KWorldMessages.h"
#include "Korvel/scene/KSceneGlobals.h"
#include "enemies/KDestroyer.h"
#include "enemies/KExplosionPool.h"
#include "enemies/KFlagship.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <functional>

// The enemies' world with the game's own content and no player: the eye is at the origin and looks along +x.
// It runs frames as the game does, and keeps a journal of everything posted in them.
class Battlefield : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr Vec3 kOrigin{0.0f};

    Battlefield();
    ~Battlefield() override;

    // Builds an entity, which is updated in every frame from now on, in the order of adding; an explosion
    // pool comes after all the rest.
    template <typename Entity, typename... Arguments>
    Entity& Add(Arguments... arguments)
    {
        auto entity = std::make_unique<Entity>(arguments...);
        Entity& added = *entity;
        added.Init();
        if constexpr (std::is_same_v<Entity, CKExplosionPool>)
            explosionPool = std::move(entity);
        else
            entities.push_back(std::move(entity));
        return added;
    }

    CKFighter& LaunchFighter(int type, const Vec3& from, const Vec3& goal = kOrigin, int fleet = 0);
    CKDestroyer& LaunchDestroyer(int type, const Vec3& from, const Vec3& goal = kOrigin, int fleet = 0);
    CKFlagship& LaunchFlagship(int type, const Vec3& at, int fleet = 0);

    // Destroys every entity and forgets all that happened.
    void Clear();
    void Forget() { journal.clear(); }

    void Look(const Vec3& eye, const Vec3& at);
    void Step(float dt = kFrame);
    // `each` runs before every frame.
    void Run(float seconds, const std::function<void()>& each = {});

    // Posts a shot, through the middle of the ship's first collision box, for the next frame.
    static void Shoot(const CKShip& ship, float damage, ShotTag tag = {}, int weaponId = kBoltWeapon);
    // Shoots until the hull is gone.
    void Kill(CKShip& ship);
    // Puts the ship back where and how it was launched, so that it keeps its bearing on the player.
    static std::function<void()> Hold(CKShip& ship);
    // Answers every enemy shot in flight, as the player's ship does those that reach it.
    static void AnswerShots(EnemyShotReply::Answer answer, const Vec3& point = kOrigin);

    // What has been posted since the last `Forget`.
    template <typename Record>
    std::vector<Record> Seen(std::string_view channel) const
    {
        std::vector<Record> records;
        for (const Entry& entry : journal)
            if (entry.channel == channel)
                if (const auto record = Record::Read(entry.message))
                    records.push_back(*record);
        return records;
    }
    // The same as texts, "command argument"; with a command, only the arguments of those that have it.
    std::vector<std::string> Texts(std::string_view channel, std::string_view command = {}) const;
    int Count(std::string_view channel, std::string_view command) const;

    // Expects volleys of `shots` sounds of this event, `interval` apart, and at least two of them.
    void ExpectVolleys(std::string_view event, int shots, float interval) const;

    // What the last frame drew: the parts that look like this file's first, and the totals of two kinds.
    std::vector<const CKMesh*> Drawn(std::string_view fileName) const;
    int ParticlesDrawn() const;
    int TrailsDrawn() const;
    static int LightsOn();

    Sandbox sandbox;
    LogCapture log;
    std::vector<const CKMesh*> drawn;
    float now = 0.0f;

private:
    struct Entry {
        float time;
        std::string_view channel;
        CKMessage message;
    };

    std::vector<std::unique_ptr<CKLoopEntity>> entities;
    std::unique_ptr<CKExplosionPool> explosionPool;
    std::deque<Entry> journal;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is " << CKCommaList::Of(arg) << ", not " << CKCommaList::Of(expected);
    return Length(arg - expected) <= tolerance;
}
