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

// A shot that can hit enemies and bonuses.
struct PlayerShot {
    void Post() const;
    static std::optional<PlayerShot> Read(const CKMessage& message);
    static auto InFlight() { return Records<PlayerShot>("lasers"); }

    Vec3 origin;
    Vec3 direction;
    float damage;
    float length;
    int weaponId; // of a reflected shot, its own id
    ShotTag tag;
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
