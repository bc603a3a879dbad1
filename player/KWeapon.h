#pragma once

#include "player/KGunRack.h"

#include <algorithm>

// How one kind of a weapon fires. A volley comes from some of the guns, and the next from the ones after.
struct FirePattern {
    int Shots() const { return gunsPerVolley * shotsPerGun; }
    bool Alternates() const { return guns == 2 && gunsPerVolley == 1; }

    int guns;
    int gunsPerVolley;
    float interval; // seconds
    int shotsPerGun = 1;
    int firstGun = 0; // of two that alternate
};

// What the player's lasers and launchers have in common: a rack of guns that fire volleys while a key is
// held, and that jam two times in three when broken. The derived class keeps the shots. It loads them all
// beforehand and uses each again and again; they fly on after the weapon has been put away.
//
// A shot tests no hits on enemies: it posts itself every frame, and what it strikes answers.
//
// A weapon whose content did not load is inert.
class CKWeapon : public CKLoopEntity {
public:
    enum class Trigger {
        Hold,       // it fires for as long as the key is down
        SingleShot, // a press asks for fire during one update
    };

    Status Init() final;
    Status Update(float dt) final;

    void TakeUp(const FirePattern& newPattern, bool atOnce);
    void PutAway(bool atOnce);
    bool IsActive() const { return active; }

    // Breaks a gun drawn at random, or repairs them all, and tells the HUD if that changed anything. A
    // `quiet` repair goes unannounced.
    void SetMalfunction(bool broken, bool quiet = false);

    // How far it sees and shoots.
    float GetViewRange() const { return longRange ? 400.0f : 200.0f; }

    float rateFactor = 1.0f;
    bool longRange = false; // twice the reach at half the rate

protected:
    CKWeapon(const RackKind& rackKind, std::string_view fireAction, Trigger trigger = Trigger::Hold)
        : rack(rackKind), fireAction(fireAction), trigger(trigger)
    {
    }

    virtual Status Build() = 0;
    virtual void FlyShots(float dt) = 0;
    // The first of a volley's worth of free slots. Without them the weapon waits.
    virtual std::optional<int> FindFreeSlots(int firstGun) const = 0;
    virtual void Launch(int slot, const Vec3& mount) = 0;
    // After a volley's shots, once for each of its guns that did not jam.
    virtual void OnGunFired(int gun) = 0;
    virtual void OnVolley(bool anyFired) = 0;
    virtual void PostAim() = 0;
    virtual void ShowShots(float dt) = 0;

    const FirePattern& Pattern() const { return pattern; }

    // For `FindFreeSlots`: the pool is taken in groups of a volley's size.
    template <typename Shot>
    std::optional<int> FirstFreeGroup(const std::vector<Shot>& pool) const
    {
        const size_t size = pattern.Shots();
        for (size_t first = 0; first + size <= pool.size(); first += size)
            if (std::ranges::all_of(std::span(pool).subspan(first, size), &Shot::IsFree))
                return static_cast<int>(first);
        return std::nullopt;
    }

    CKGunRack rack;
    ViewAxes axes{}; // of this frame

private:
    // True if a volley was tried, even if every gun jammed.
    bool PullTrigger(float dt);
    bool FireVolley();
    int NextGun() const;
    void PassTurn();
    bool Jams(int gun);
    void ReadFireKey();

    std::string_view fireAction;
    Trigger trigger;
    FirePattern pattern{2, 2, 0.0f};
    CKSound* click = nullptr; // of a volley in which every gun jammed
    bool built = false;
    bool active = false;
    bool fireRequested = false;
    bool fireLatched = false; // a single shot's key has not come up yet
    float timeSinceShot = 0.0f;
    float heat = 0.0f;
    int gunCycle = 0;       // starts again with each change of kind
    bool alternate = false; // the turn of two guns that alternate, which does not
};
