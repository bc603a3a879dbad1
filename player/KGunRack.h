#pragma once

#include "player/KFitting.h"

#include <array>

// The directions of the renderer's view, along which the guns hang and shoot.
struct ViewAxes {
    static ViewAxes Current();

    // The point so far to the right, up and ahead of the ship's centre.
    Vec3 At(const Vec3& offset) const { return right * offset.x + up * offset.y + forward * offset.z; }

    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

// How the guns of one weapon look, hang and move.
struct RackKind {
    // Where the right gun of a pair hangs, as an offset for `ViewAxes::At`. The left one mirrors it.
    struct Pair {
        Vec3 ready{0.0f};
        Vec3 stowed{0.0f};
    };

    // Rates are shares of the remaining way, a second.
    struct Motion {
        float springRate;
        float longestStep; // of the spring, in one frame
        float shotDamping; // on the spring, in a frame with a shot
        float recoil;      // how far back a shot pulls the point that the spring is after
        float stowRate;
        float deployRate;
    };

    std::string_view model;
    std::string_view skin;
    float scale;
    std::array<Pair, 2> pairs;
    Motion motion;
};

// The two or four guns of a weapon, beside the ship. They trail its turns on springs, kick back when they
// fire, and slide in and out of sight when one weapon replaces another. Guns 0 and 2 are on the right.
class CKGunRack {
public:
    static constexpr int kMostGuns = 4;

    struct Gun {
        CKFitting fitting;
        Vec3 mount{0.0f}; // where it is now
        bool broken = false;
        bool kicked = false; // it recoils in this frame
    };

    explicit CKGunRack(const RackKind& kind) : kind(kind) {}
    Status Load();

    void SetGunCount(int guns) { count = guns; }
    std::span<Gun> InUse() { return std::span(guns).first(count); }
    Gun& operator[](int index) { return guns[index]; }

    // Only ready guns fire and aim. Stowed ones are not drawn.
    bool IsReady() const { return gunState == State::Ready; }
    void ReadyAtOnce() { gunState = State::Ready; }
    void StowAtOnce() { gunState = State::Stowed; }
    void Deploy();
    void Stow();

    // False if the gun that it drew was broken already, or is not in use.
    bool BreakOne();
    // False if all were whole.
    bool Repair();

    // A frame is: `Hang`, then any firing, `Move` and `Show`.
    void Hang(const ViewAxes& axes);
    void Move(const ViewAxes& axes, bool shot, float dt);
    void Show(float dt);

private:
    enum class State { Ready, Stowing, Deploying, Stowed };
    using Spot = Vec3 RackKind::Pair::*;

    Vec3 PointOf(int gun, Spot spot, const ViewAxes& axes) const;
    void JumpTo(Spot spot, const ViewAxes& axes);
    void Spring(const ViewAxes& axes, bool shot, float dt);
    // How far gun 0 had left to go.
    float Slide(Spot spot, const ViewAxes& axes, float share);
    void ShadeSun();

    const RackKind& kind;
    std::array<Gun, kMostGuns> guns;
    int count = 2;
    State gunState = State::Ready;
    bool hung = false;
};
