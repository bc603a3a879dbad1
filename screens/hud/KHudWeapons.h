#pragma once

#include "Korvel/messages/KWorldMessages.h"
#include "screens/hud/KHudPart.h"

// What the ship carries: to the left the guns and to the right the rockets, each with the symbol of its line
// and a pip for every level, the lights of the three upgrades, and for a while the icon of a collected bonus.
class CKHudWeapons {
public:
    explicit CKHudWeapons(const CKInterface& screen);

    void Take(const WeaponUpgrade& upgrade);
    void Take(const UpgradeLight& light) const;
    void Take(const BonusEffect& bonus);
    void Update(Vec2 aim, float dt);

private:
    struct Family;

    // Guns or rockets. Of its two lines the ship has one at a time, and a change starts from level 0.
    class Mount {
    public:
        Mount(const CKInterface& screen, const Family& family);

        // Without a level, one step up.
        void Upgrade(int newLine, std::optional<int> newLevel);
        void Update(Vec2 aim) const;

    private:
        const Family& family;
        std::vector<CKElement> symbols;
        std::vector<CKElement> litPips;
        std::vector<CKElement> emptyPips;
        std::optional<int> line;
        int level = 0;
    };

    static const Family kLasers;
    static const Family kRockets;

    Mount lasers;
    Mount rockets;
    std::array<CKElement, 3> lights; // by `UpgradeLight::Kind`
    std::array<CKElement, 4> icons;  // by `BonusEffect::Kind`
    size_t icon = 0;
    float iconTimeLeft = 0.0f;
};
