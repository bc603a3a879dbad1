#pragma once

#include "Korvel/messages/KHudMessages.h"

class CKGameObject;

// Where the player's ship is, as seen from a point.
struct Bearing {
    static Bearing From(const Vec3& point);

    // Between the way to the player and a unit direction, in radians.
    float AngleTo(const Vec3& direction) const { return SafeAcos(Dot(toPlayer, direction)); }

    float distance;
    Vec3 toPlayer; // of unit length
};

// How an object appears to the player in this frame. Ships and bonuses each have their own rule for when they
// ask the HUD for a box and when for an arrow; these are the terms in which the rules are put.
class CKSighting {
public:
    // Large or passive things get their box only this many pixels either side of the screen's centre.
    static constexpr int kMiddleOfScreen = 256;

    CKSighting(const CKGameObject& object, const Bearing& bearing);

    bool IsInViewRange() const;
    // Both of these are false for what is behind the view.
    bool IsOnScreen() const;
    bool IsNearCentre(int pixels) const;

    // Whether the line of aim of a laser gun, or of a rocket launcher, meets the object.
    bool IsUnderLaserAim() const;
    bool IsUnderRocketAim() const;

    // In pixels: the object, and where to aim at it with a weapon of this range.
    const Vec2& Point() const { return point; }
    Vec2 LeadPoint(const Vec3& velocity, float weaponRange) const;

    void PostIndicator(EdgeIndicator::Kind kind, bool blinks = false) const;

private:
    const CKGameObject& object;
    float distance;
    bool inFront;
    Vec2 point;
};
