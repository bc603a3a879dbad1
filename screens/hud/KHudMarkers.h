#pragma once

#include "screens/hud/KHudPart.h"

// The marks on what is in view: a bracket with the name and the pips of hull and shield, and the points at
// which to aim guns and rockets. They are dealt out afresh in every frame, first come, first served.
class CKHudMarkers {
public:
    explicit CKHudMarkers(const CKInterface& screen);

    void BeginFrame() { boxesUsed = rocketLeadsUsed = 0; }
    void Take(const TargetBox& target);
    void Take(const RocketMarker& marker);
    // Hides those that nobody has asked for.
    void Update() const;

private:
    struct Box {
        Box(const CKInterface& screen, int number);

        void Show(const TargetBox& target);
        void HideDetails() const;

        CKElement bracket;
        CKElement lead;
        CKTextElement name;
        CKTextElement hull;
        CKTextElement shield;
    };

    std::vector<Box> boxes;
    std::vector<CKElement> rocketLeads;
    size_t boxesUsed = 0;
    size_t rocketLeadsUsed = 0;
};
