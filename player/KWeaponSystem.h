#pragma once

#include "Korvel/core/KLoopEntity.h"

#include <array>
#include <limits>
#include <memory>

class CKLasers;
class CKRockets;
class CKWeapon;

// The weapons of the player's ship: laser guns and beam lasers, rocket launchers and swarm launchers. At most
// one of each pair is in use. It moves them along their upgrade lines as bonuses are collected, and answers
// the keys that step the view in and out.
class CKWeaponSystem final : public CKLoopEntity {
public:
    // At the start of a game the guns are in place at once; after an upgrade they slide out with a sound.
    enum class Occasion { StartOfGame, Upgrade };

    CKWeaponSystem();
    ~CKWeaponSystem() override;

    // A weapon whose content is missing is absent, and the others work.
    Status Init() override;
    Status Update(float dt) override;

    // Lasers are kinds 0 to 9 and rockets 0 to 6; any other number means none. A change of kind loses the
    // bonuses that the old one had collected.
    void SelectWeapons(int newLaserKind, int newRocketKind, Occasion occasion);
    int LaserKind() const { return laserKind; }
    int RocketKind() const { return rocketKind; }

    // Breaks one gun of a weapon in use, if the luck is bad enough; or repairs them all.
    void SetWeaponsBroken(bool broken);

    // Tells the HUD how far along its line each weapon is.
    void PostLevels() const;

private:
    // In the order of their updates.
    std::array<CKWeapon*, 4> Weapons() const;

    void ReadViewKeys();
    void ToggleLongRange();
    void ReadUpgrades();
    void DoubleFireRate();
    void EnableTargeting();
    void SelectLasers(int number, Occasion occasion);
    void SelectRockets(int number, Occasion occasion);

    static constexpr int kUnselected = std::numeric_limits<int>::min(); // so that the first selection applies

    std::unique_ptr<CKLasers> lasers;
    std::unique_ptr<CKLasers> beamLasers;
    std::unique_ptr<CKRockets> rockets;
    std::unique_ptr<CKRockets> rockets2;
    int laserKind = kUnselected;
    int rocketKind = kUnselected;

    CKSound* bombSound = nullptr;
    CKSound* incSound = nullptr;
    CKSound* decSound = nullptr;
};
