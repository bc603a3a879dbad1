#pragma once

// Shots and what answers them. A shot in flight posts itself anew in every frame.

#include "Korvel/core/KObjectId.h"
#include "Korvel/messages/KRecord.h"

// The `weaponId` of the player's own shots.
constexpr int kBoltWeapon = 0;
constexpr int kRocketWeapon = 1;
constexpr int kBeamWeapon = 2;

enum class EnemyShotKind { Beam, Bolt, Rocket };

// Which of a weapon's shots is meant: the slot of one of the player's, or an enemy shot that the permanent
// shield has turned back.
struct ShotTag {
    enum class Kind { Own, ReflectedBolt, ReflectedBeamOrRocket };

    bool operator==(const ShotTag&) const = default;

    int index = 0;
    Kind kind = Kind::Own;
};

// A shot that can hit enemies and bonuses: the stretch of its line that it covers in this frame.
//
// Its reach is not its length. Those it can hit read the direction as four numbers, the fourth 1, and
// normalise them so, which leaves a unit direction 0.71 long; the weapons' lengths and speeds are tuned to
// that.
struct PlayerShot {
    void Post() const;
    static std::optional<PlayerShot> Read(const CKMessage& message);
    static auto InFlight() { return Records<PlayerShot>("lasers"); }

    // A bolt or a rocket that has flown from `from` to `to` in this frame, along `direction`. It covers the
    // whole way, and as much beyond `to` as a shot of `length` covers from where it stands, so that nothing
    // it flies into is passed over however long the frame.
    static PlayerShot Flown(const Vec3& from, const Vec3& to, const Vec3& direction, float damage,
                            float length, int weaponId, ShotTag tag);

    // Where its stretch ends.
    Vec3 End() const;
    // A bolt or a rocket of the player's, or an enemy bolt that the shield has turned back: it strikes the
    // first thing that finds it in its way and nothing else, and is tested from where that thing has come in
    // this frame. A beam goes on through, and stands still. An enemy rocket turned back flies, but its line
    // cannot be told from a turned-back beam's: it is taken for one, and goes on through, tested where it is.
    bool StrikesOnce() const;
    // Claims a shot that was read from the bus for what it strikes. False if something has claimed it.
    bool Take() const { return message && message->Take(); }
    bool IsTaken() const { return message && message->IsTaken(); }

    Vec3 origin;
    Vec3 direction;
    float damage;
    float length;
    int weaponId; // of a reflected shot, its own id
    ShotTag tag;
    const CKMessage* message = nullptr; // that it was read from
};

// Tells one of the player's weapons that its shot has struck something.
struct ShotHit {
    void Post() const;
    static std::optional<ShotHit> Read(const CKMessage& message);
    static std::string Channel(int weaponId) { return "fighter_hit" + std::to_string(weaponId); }
    static auto PostedFor(int weaponId) { return Records<ShotHit>(Channel(weaponId)); }

    int weaponId; // names the channel, so `Read` leaves it 0
    ShotTag tag;
    std::optional<Vec3> point;
};

// A line along which the player can be struck: the stretch an enemy shot has just flown, or an explosion's
// blast.
struct EnemyShot {
    enum class Form { Projectile, Blast, BlastWithoutId };

    static constexpr int kBlastId = 9;

    void Post() const;
    static std::optional<EnemyShot> Read(const CKMessage& message);
    static auto InFlight() { return Records<EnemyShot>("enemy_lasers"); }
    // The fixed shot from straight ahead that rocks a ship which is breaking up.
    static void PostDeathBlow();

    Vec3 from;
    Vec3 to;
    float damage;
    int id = 0;
    EnemyShotKind kind = EnemyShotKind::Beam; // as read, any number
    Form form = Form::Projectile;
};

// Stops an enemy shot at a point, or turns it back from there.
struct EnemyShotReply {
    enum class Answer { Cease, Reverse };

    void Post() const;
    static std::optional<EnemyShotReply> Read(const CKMessage& message);
    static std::string Channel(Answer answer, EnemyShotKind kind);
    static auto PostedFor(Answer answer, EnemyShotKind kind)
    {
        return Records<EnemyShotReply>(Channel(answer, kind));
    }

    Answer answer; // these two name the channel, so `Read` leaves them at their first values
    EnemyShotKind kind;
    int id;
    Vec3 point;
};

// A laser gun's line of aim, which runs along the view direction.
struct LaserAimRay {
    void Post() const;
    static std::optional<LaserAimRay> Read(const CKMessage& message);
    static auto Posted() { return Records<LaserAimRay>("fighter_target"); }

    Vec3 origin;
    float range;
};

// A rocket launcher's line of aim.
struct RocketAimRay {
    void Post() const;
    static std::optional<RocketAimRay> Read(const CKMessage& message);
    static auto Posted() { return Records<RocketAimRay>("fighter_target2"); }

    Vec3 origin;
    Vec3 direction;
    float range;
};

// The rockets can lock on: ships near the middle of the screen offer themselves.
constexpr Signal kTargetingOn{"fighter_targeting", "", 0};

// The HUD locks the rockets on a ship, or with `ObjectId::None` lets go.
struct RocketLock {
    void Post() const;
    static std::optional<RocketLock> Read(const CKMessage& message);
    static auto Posted() { return Records<RocketLock>("rockets"); }

    ObjectId ship;
};

// How hot a weapon runs, 0..1. Nothing shows it at present.
struct WeaponHeat {
    void Post() const;
    static std::optional<WeaponHeat> Read(const CKMessage& message);
    static auto Posted() { return Records<WeaponHeat>("target"); }

    float heat;
};

// Asks the weapon system to name a weapon by its number, and its answer for number 0. Nothing asks or listens
// at present.
struct WeaponQuery {
    void Post() const;
    static std::optional<WeaponQuery> Read(const CKMessage& message);
    static auto Posted() { return Records<WeaponQuery>("weapon_system"); }

    int weapon;
};
constexpr Signal kLasersNamed{"target", "lasers", 0};

// Where something is, for a radar. Nothing shows one at present.
struct RadarBlip {
    enum class Kind { Fighter, Destroyer, Flagship, Bonus };

    void Post() const;
    static std::optional<RadarBlip> Read(const CKMessage& message);
    static auto Posted() { return Records<RadarBlip>("space_map"); }

    Kind kind;
    Vec3 position;
};
