#pragma once

#include "Korvel/messages/KCombatMessages.h"
#include "enemies/KProps.h"

#include <array>

// A bubble around the ship that hums while it is up, and fades in and out.
class CKBubble {
public:
    struct Kind {
        std::string_view file;
        std::string_view part;
        float scale;
        float fadeRate; // alpha, of 255, a second
        std::string_view sound;
    };

    // Without its model it still goes up and down, unseen.
    Status Load(const Kind& kind);

    void Raise();
    void Drop();
    // Puts out what is still to be seen of it.
    void Clear();
    bool IsUp() const { return up; }
    void Update(const Matrix& shipMatrix, float step);

private:
    void Fade(float rate);

    CKProp model;
    CKMesh* shell = nullptr;
    CKMovingTexEffect* fade = nullptr;
    CKSound* hum = nullptr;
    float fadeRate = 0.0f;
    bool up = false;
};

// What stands between enemy shots and the hull. A force field comes from a bonus and swallows some kinds of
// shot for twenty seconds; a new one ends the old. The permanent shield is the player's to raise and drop: it
// turns every shot back, and runs down while it is up.
class CKShields {
public:
    static constexpr int kFieldCount = 3;

    // Seconds that a fully charged permanent shield lasts, at the present difficulty.
    static float FullEnergy();

    explicit CKShields(float energy) : permanentShieldEnergy(energy) {}
    Status Init();

    // Numbers that name no field are ignored.
    void RaiseField(int index);
    void Recharge() { permanentShieldEnergy = FullEnergy(); }
    void TogglePermanentShield();

    // Both tell the HUD what is left.
    void RunDownFields(float step);
    void DrainPermanentShield(float step);

    void Show(const Matrix& shipMatrix, float step);

    // Whether the shot is to be handed to `Repel` if it strikes.
    bool GuardAgainst(const EnemyShot& shot) const;
    // Turns it back from that point, or ends it at `burstPoint`.
    void Repel(const EnemyShot& shot, const Vec3& point, const Vec3& burstPoint) const;

private:
    std::array<CKBubble, kFieldCount> forceFields;
    std::array<float, kFieldCount> fieldTime{}; // seconds each has been up
    CKBubble permanentShield;
    float permanentShieldEnergy; // seconds left
    CKSound* fieldSound = nullptr;
};
