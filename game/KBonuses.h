#pragma once

#include "Korvel/scene/KGameObject.h"

#include <array>

// The code of a bonus as mission files name it ("Laser1"). An unknown name gives code 0.
int BonusCodeFromName(std::string_view name);

// The pick-ups that dead ships leave behind. One spins in place for a quarter of a minute, ever faster, and
// is collected by shooting it. Most then tell the ship or its weapons on the bus; the two that change the
// speed of the game are run from here. All of it keeps real time, and stands still in a pause.
class CKBonuses : public CKLoopEntity {
public:
    static constexpr int kKindCount = 15;

    // Fails if a model is missing; bonuses of that kind then never appear.
    Status Init() override;
    Status Update(float dt) override;

    // The weights are used as they are: what they leave short of 1 is the chance of no bonus after all.
    void AddChance(int code, float weight) { chances.push_back({code, weight}); }

    float probability = 0.0f; // that a death leaves a bonus

private:
    struct Chance {
        int code;
        float weight;
    };

    struct CKBonus {
        std::unique_ptr<CKGameObject> object;
        int code;
        float age = 0.0f;
    };

    struct CKBonusEffect {
        int code;
        float remaining;
    };

    void MaybeDrop(const Vec3& position);
    std::optional<int> DrawCode() const;
    // These two are false once it is over.
    bool Advance(CKBonus& bonus, float dt);
    static bool Advance(CKBonusEffect& effect);
    static bool TestShots(const CKBonus& bonus);
    void Collect(const CKBonus& bonus);
    static void ReportToHud(const CKBonus& bonus);

    std::array<std::unique_ptr<CKGameObject>, kKindCount> models;
    std::vector<Chance> chances;
    std::vector<CKBonus> live;
    std::vector<CKBonusEffect> effects; // of the time bonuses
};
