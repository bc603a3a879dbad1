#pragma once

#include "Korvel/messages/KCombatMessages.h"
#include "Korvel/render/KPointLight.h"
#include "enemies/KProps.h"

class CKSprite;

// The heart of an explosion: an animated blast with a flash behind it that starts large and shrinks.
struct BlastKind {
    std::string_view file;
    float flashSize;   // half of it
    float flashShrink; // a second
    float lightRange;
};

// The jets that shoot out of an explosion in random directions, each until it has left its puffs behind.
struct JetKind {
    std::string_view file;
    float slowest;
    int speedSteps; // of a tenth, above the slowest
    int puffs;
};

// What the three sizes of explosion have in common. Everything is loaded by `Init`. An idle explosion is put
// in place by one of its class's start operations and set off with `Activate`; it then runs until it switches
// itself off, having given back its light. One whose content did not load never starts.
class CKExplosion : public CKLoopEntity {
public:
    Status Init() final;
    Status Update(float dt) final;

    void Activate(bool on);
    bool IsActive() const { return active; }

protected:
    virtual Status Build() = 0;
    // What happens at the moment of activation, besides the blast, the flash and the light.
    virtual void Ignite() = 0;
    virtual void Advance(float dt) = 0;

    // False if it is running or cannot run. Otherwise it is now at this point, with its jets ready.
    bool Place(const Vec3& point);

    Status LoadBlast(const BlastKind& kind);
    Status LoadJets(const JetKind& kind);

    // A short line towards the eye: an explosion that is close enough shakes the view.
    void PostBlastLine(EnemyShot::Form form) const;
    // Sets the light to the colour that a fire gives.
    void Glow(const Vec3& colour);
    // The jets come first in a frame.
    void AdvanceJets(float dt);
    // The light lasts as long as the blast's animation does.
    void AdvanceBlast(float dt);
    bool HoldsLight() const { return light.IsHeld(); }

    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // the axis of the ring of fire
    float elapsed = 0.0f;
    CKOneShot blast;

private:
    struct Jet {
        CKSpray spray;
        Vec3 velocity{0.0f};
    };

    bool built = false;
    bool active = false;
    BlastKind blastKind{};
    CKSprite* flash = nullptr;
    CKPointLight light;
    std::vector<Jet> jets;
    int jetPuffs = 0;
};

// The damage of a blast line.
constexpr float kBlastDamage = 0.1f;
