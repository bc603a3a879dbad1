/*
 * Deals a fixed stock of windows out to the targets reported in a frame. Each Take shows the next
 * free one and raises a counter, and reports beyond the fifteenth are dropped. Update then hides
 * the rest, so it must run after the last Take, and BeginFrame before the first.
 */
#include "screens/hud/KHudMarkers.h"

namespace {

constexpr int kMarkers = 15;
constexpr float kLeadSpin = 3.0f;

// From the name.
constexpr Vec2 kHullOffset{0, 12};
constexpr Vec2 kShieldOffset{0, 18};

// The HUD's font draws "^" as a full pip and "~" as an empty one.
std::string_view Pips(int percent)
{
    constexpr std::string_view kRow = "^^^^^~~~~~";
    constexpr int kPips = 5;
    // A window of five slides along the row of ten: 50 percent rounds up to 3 lit, so it starts at
    // 2 and reads "^^^~~".
    return kRow.substr(kPips - LitMarks(static_cast<float>(percent) / 100.0f, kPips), kPips);
}

} // namespace

CKHudMarkers::Box::Box(const CKInterface& screen, int number)
    : bracket(screen, Numbered("s", number)), lead(screen, Numbered("t", number)),
      name(screen, Numbered("name", number)), hull(screen, Numbered("life", number)),
      shield(screen, Numbered("dist", number))
{
    lead.Spin(-kLeadSpin);
}

void CKHudMarkers::Box::Show(const TargetBox& target)
{
    const Vec2 centre = Scaled(target.centre);
    // The right edge of the bracket, level with its centre; the name and pips hang from here.
    const Vec2 label = centre + Vec2(bracket.HalfSize().x, 0.0f);
    bracket.ShowCentred(centre);
    name.ShowAt(label);
    name.SetText(target.name);
    // The box may have shown another target in full a frame ago, so its details must be hidden
    // here.
    if (!target.full) {
        HideDetails();
        return;
    }
    lead.ShowCentred(Scaled(target.lead));
    hull.ShowAt(label + Scaled(kHullOffset));
    hull.SetText(Pips(target.hullPercent));
    shield.ShowAt(label + Scaled(kShieldOffset));
    shield.SetText(target.shieldPercent == 0 ? "" : Pips(target.shieldPercent));
}

void CKHudMarkers::Box::HideDetails() const
{
    lead.Hide();
    hull.Hide();
    shield.Hide();
}

CKHudMarkers::CKHudMarkers(const CKInterface& screen) : rocketLeads(ElementRow(screen, "j", kMarkers))
{
    for (int number = 1; number <= kMarkers; ++number)
        boxes.emplace_back(screen, number);
    for (const CKElement& lead : rocketLeads)
        lead.Spin(kLeadSpin);
}

void CKHudMarkers::Take(const TargetBox& target)
{
    if (boxesUsed < boxes.size())
        boxes[boxesUsed++].Show(target);
}

void CKHudMarkers::Take(const RocketMarker& marker)
{
    if (rocketLeadsUsed < rocketLeads.size())
        rocketLeads[rocketLeadsUsed++].ShowCentred(Scaled(marker.lead));
}

void CKHudMarkers::Update() const
{
    // Take never lets the counter pass the size, which subspan requires; with all boxes in use the
    // span is empty.
    for (const Box& box : std::span(boxes).subspan(boxesUsed)) {
        box.bracket.Hide();
        box.name.Hide();
        box.HideDetails();
    }
    for (const CKElement& lead : std::span(rocketLeads).subspan(rocketLeadsUsed))
        lead.Hide();
}
