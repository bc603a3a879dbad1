#pragma once

#include "enemies/KEnemyProjectile.h"

class CKShip;

// A ship's stock of one sort of shot.
struct Ammunition {
    bool operator==(const Ammunition&) const = default;

    EnemyShotKind family = EnemyShotKind::Bolt;
    int kind = 0; // as the family's class numbers them
    int count = 0;
};

// A group of guns that fire together. One without mounts stands for no battery. Beams stay on their guns, so
// there must be just one for each mount.
struct BatteryKind {
    Ammunition ammunition{};
    float interval = 0.0f;          // least seconds between two volleys
    std::span<const Vec3> mounts{}; // in model units
};

// The shots themselves, in flight or waiting. They outlive the ship's death and finish on their own.
class CKMagazine {
public:
    using Group = std::span<const std::unique_ptr<CKEnemyProjectile>>;

    explicit CKMagazine(const Ammunition& ammunition);

    const Ammunition& Holds() const { return ammunition; }
    Group Shots() const { return shots; }

    // The first group of this size whose first shot is idle, for the caller to fire; empty if all are busy.
    Group TakeGroup(size_t size);
    void Update(float dt);

private:
    Ammunition ammunition;
    std::vector<std::unique_ptr<CKEnemyProjectile>> shots;
    bool awake = false;
};

// A battery on a ship. The ship decides when it bears and where it aims; the battery keeps the interval and
// finds the shots. A default one has no guns and never fires.
class CKBattery {
public:
    CKBattery() = default;
    CKBattery(const CKShip& ship, CKMagazine& magazine, const BatteryKind& kind, float scale);

    // Fires each gun at `aim(muzzle)` if the interval is over and shots are free.
    template <typename Aim>
    bool Fire(Aim aim)
    {
        const CKMagazine::Group shots = TakeShots();
        for (size_t gun = 0; gun < shots.size(); ++gun) {
            const Vec3 muzzle = Muzzle(gun);
            shots[gun]->Fire(muzzle, aim(muzzle));
        }
        return !shots.empty();
    }

    // The same with every gun at one point, which is only chosen if they do fire.
    template <typename Choose>
    bool FireAt(Choose choose)
    {
        std::optional<Vec3> point;
        return Fire([&](const Vec3&) { return point ? *point : point.emplace(choose()); });
    }

    // Lets the timer run and keeps burning beams on their guns.
    void Advance(float dt);

    bool IsBurning() const;
    bool Fires(EnemyShotKind family) const { return magazine && kind.ammunition.family == family; }

    float timer = 0.0f; // seconds since the last volley

private:
    CKMagazine::Group TakeShots();
    Vec3 Muzzle(size_t gun) const;

    const CKShip* ship = nullptr;
    CKMagazine* magazine = nullptr;
    BatteryKind kind;
    float scale = 1.0f;
};

// Seconds between two of a large ship's attacks on the planet. The harder the game, the shorter.
float BombardmentInterval();

// A random point of the planet's face: within the mission's spread of `centre`, across the line from there to
// the player.
Vec3 PointOnPlanet(const Vec3& centre);

// Random errors of aim: up to half a unit either way for a single shot, up to four for a whole volley.
Vec3 ShotScatter();
Vec3 VolleyScatter();
