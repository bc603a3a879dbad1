#pragma once

// The inbox of the HUD and the screen manager. They update first in a frame, so what the game tells them has
// lifetime 1 and is read in the next. Screen points are in pixels.

#include "Korvel/core/KObjectId.h"
#include "Korvel/messages/KRecord.h"

constexpr std::string_view kHudChannel = "game_interface";

// Long-range aiming went on or off.
constexpr Signal kAimRangeChanged{kHudChannel, "change_target", 1};
// The rockets have used up or lost their lock.
constexpr Signal kRocketsSent{kHudChannel, "rockets_send", 1};
// Begins the way into a game.
constexpr Signal kStartLoadGame{kHudChannel, "start_load_game", 0};
// The fade overlay covers the screen; it has cleared.
constexpr Signal kFadedIn{kHudChannel, "fade_in", 0};
constexpr Signal kFadedOut{kHudChannel, "fade_out", 0};

// Points to add to the score.
struct Score {
    void Post() const;
    static std::optional<Score> Read(const CKMessage& message);
    static auto Posted() { return Records<Score>(kHudChannel); }

    int points;
};

// Damage to the player's hull; a negative one heals.
struct HullDamage {
    void Post() const;
    static std::optional<HullDamage> Read(const CKMessage& message);
    static auto Posted() { return Records<HullDamage>(kHudChannel); }

    float damage;
    bool fromShot = false; // a shot's damage is written with its decimals, a fixed amount without
};

// Damage to the planet.
struct PlanetDamage {
    void Post() const;
    static std::optional<PlanetDamage> Read(const CKMessage& message);
    static auto Posted() { return Records<PlanetDamage>(kHudChannel); }

    int damage;
};

// A banner across the middle of the screen. Victory and defeat also end the mission.
struct BigMessage {
    enum class Kind { FleetArrives, Victory, Defeat, FlagshipInRange, FlagshipDestroyed, PlanetInDanger };

    void Post() const;
    static std::optional<BigMessage> Read(const CKMessage& message);
    static auto Posted() { return Records<BigMessage>(kHudChannel); }

    Kind kind; // as read, any number
};

// A short notice.
struct SmallMessage {
    enum class Kind { Targeted, Destroyed, WeaponDamaged, WeaponsRepaired, Fast, Slow };

    void Post() const;
    static std::optional<SmallMessage> Read(const CKMessage& message);
    static auto Posted() { return Records<SmallMessage>(kHudChannel); }

    Kind kind; // as read, any number
};

// A ship or bonus on the screen, with where to aim the lasers at it.
struct TargetBox {
    // The last is how a bonus answers the rockets' aim; the HUD reads it as a `RocketMarker`.
    enum class Kind { InView, UnderAim, UnderRocketAim };

    void Post() const;
    static std::optional<TargetBox> Read(const CKMessage& message);
    static auto Posted() { return Records<TargetBox>(kHudChannel); }

    Kind kind;
    Vec2 lead;
    Vec2 centre;
    std::string_view name;
    int hullPercent = 0;
    int shieldPercent = 0;
    bool full = false; // with lead marker and pips, not just the name
};

// A ship on the screen, with where to aim the rockets at it.
struct RocketMarker {
    enum class Kind { InView, UnderAim };

    void Post() const;
    static std::optional<RocketMarker> Read(const CKMessage& message);
    static auto Posted() { return Records<RocketMarker>(kHudChannel); }

    Kind kind;
    Vec2 lead;
    Vec2 centre;
};

// A ship near enough to the middle of the screen for the rockets to lock on.
struct LockCandidate {
    void Post() const;
    static std::optional<LockCandidate> Read(const CKMessage& message);
    static auto Posted() { return Records<LockCandidate>(kHudChannel); }

    ObjectId ship;
};

// Something off the screen, for an arrow to point at.
struct EdgeIndicator {
    enum class Kind { Fighter, Destroyer, Flagship, Bonus };

    void Post() const;
    static std::optional<EdgeIndicator> Read(const CKMessage& message);
    static auto Posted() { return Records<EdgeIndicator>(kHudChannel); }

    Kind kind;
    Vec2 point; // as projected, which mirrors what is behind
    bool inFront;
    bool blinks = false; // bonuses never do
};

// How much is left of something that runs out.
struct Gauge {
    enum class Kind { Field0, Field1, Field2, PermanentField, TimeUp, TimeDown };

    void Post() const;
    static std::optional<Gauge> Read(const CKMessage& message);
    static auto Posted() { return Records<Gauge>(kHudChannel); }

    Kind kind;
    float fraction;
};

// Where the player's guns point.
struct AimPoint {
    void Post() const;
    static std::optional<AimPoint> Read(const CKMessage& message);
    static auto Posted() { return Records<AimPoint>(kHudChannel); }

    Vec2 point;
};

// A weapon upgrade came or went.
struct UpgradeLight {
    enum class Kind { LaserRate, RocketRate, Targeting };

    void Post() const;
    static std::optional<UpgradeLight> Read(const CKMessage& message);
    static auto Posted() { return Records<UpgradeLight>(kHudChannel); }

    Kind kind;
    bool on;
};

// Which of the HUD's two bars the mission shows; 0 hides one.
struct IndicatorBars {
    void Post() const;
    static std::optional<IndicatorBars> Read(const CKMessage& message);
    static auto Posted() { return Records<IndicatorBars>(kHudChannel); }

    int first;
    int second;
};
