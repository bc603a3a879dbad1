#pragma once

// What happens in the world besides shooting: explosions, sounds, bonuses, the sun and the count of the dead.

#include "Korvel/core/KObjectId.h"
#include "Korvel/messages/KRecord.h"

// To the player's ship: a drone has blown up beside it; something large shakes the view; the HUD wants to
// hear the weapon levels; this is the first frame back from a menu.
constexpr std::string_view kShipChannel = "space_camera";
constexpr Signal kDroneImpact{kShipChannel, "damage", 1};
constexpr Signal kViewJolt{kShipChannel, "hit", 1};
constexpr Signal kWeaponInfoWanted{kShipChannel, "update_weapon_info", 0};
constexpr Signal kFirstFrame{kShipChannel, "first_frame", 1};

// To the renderer: zoom to the view range in the settings.
constexpr Signal kViewRangeChanged{"graphics", "change_camera", 0};

// Asks the pool for a small explosion, at a point or in the place of a dying ship.
struct SmallExplosion {
    void Post() const;
    static std::optional<SmallExplosion> Read(const CKMessage& message);
    static auto Posted() { return Records<SmallExplosion>("f_exp"); }

    int pool;
    Vec3 position{0.0f};          // not sent along with an object
    std::optional<Vec3> motion{}; // the direction, or the object's velocity; none reads as zero
    std::optional<ObjectId> object{};
    bool on = true;
    bool withSound = true;
};

// Asks the pool for a big explosion.
struct BigExplosion {
    void Post() const;
    static std::optional<BigExplosion> Read(const CKMessage& message);
    static auto Posted() { return Records<BigExplosion>("d_exp"); }

    int pool;
    Vec3 position;
    std::optional<Vec3> direction{}; // none reads as +z
    bool marksPlanet = false;
};

// Asks for a one-shot battle sound by its event name ("fighter_exp", "enemy_laser").
struct SoundEvent {
    void Post() const;
    static std::optional<SoundEvent> Read(const CKMessage& message);
    static auto Posted() { return Records<SoundEvent>("sound_casher"); }

    std::string_view event;
    std::optional<Vec3> position{}; // none, for the player's own, reads as the origin
};

// The sun is hidden in this frame.
constexpr Signal kSunHidden{"lensflare", "inactive", 1};

// Where the sun is on the screen.
struct SunPosition {
    void Post() const;
    static std::optional<SunPosition> Read(const CKMessage& message);
    static auto Posted() { return Records<SunPosition>("lensflare"); }

    glm::ivec2 point;
};

// The ray to the sun. Whatever of the player's ship stands in it answers with `kSunHidden`.
struct SunRay {
    void Post() const;
    static std::optional<SunRay> Read(const CKMessage& message);
    static auto Posted() { return Records<SunRay>("lensflare"); }

    Vec3 origin;
    Vec3 direction;
    float length;
};

// The result has been shown: the mission stands still from now on.
constexpr Signal kMissionOver{"mission", "no_update", 0};

// A ship of a fleet has been destroyed.
struct KillReport {
    enum class Kind { Escort, Flagship };

    void Post() const;
    static std::optional<KillReport> Read(const CKMessage& message);
    static auto Posted() { return Records<KillReport>("mission"); }

    Kind kind;
    int fleet;
};

// A ship died here and may leave a bonus.
struct BonusChance {
    void Post() const;
    static std::optional<BonusChance> Read(const CKMessage& message);
    static auto Posted() { return Records<BonusChance>("bonus"); }

    Vec3 position;
};

// A collected bonus takes effect on the player's ship.
struct BonusEffect {
    enum class Kind { Repair, LifeUp, LifeDown, ForceUp, Field };

    void Post() const;
    static std::optional<BonusEffect> Read(const CKMessage& message);
    static auto Posted() { return Records<BonusEffect>("bonus_active"); }

    Kind kind;
    int field = 0; // which force field, 0..2
};

// Without a level, a collected weapon bonus. With one, the ship tells the HUD where that weapon line stands.
struct WeaponUpgrade {
    enum class Kind { Laser1, Laser2, Rocket1, Rocket2, Rate, Targeting };

    void Post() const;
    static std::optional<WeaponUpgrade> Read(const CKMessage& message);
    static auto Posted() { return Records<WeaponUpgrade>("weapon_upgrade"); }

    Kind kind;
    std::optional<int> level{};
};
