/*
 * Draws countdown rings beside the aim point from gauge reports. BeginFrame hides the symbols,
 * Take shows the symbol of a reported gauge and stores its fraction, and Update places symbols and
 * dots, so they must run in that order within a frame. The fraction outlives the frame: dots stay
 * until a report brings it to zero or the other time bonus takes over.
 */
#include "screens/hud/KHudRings.h"

namespace {

constexpr Vec2 kFieldOffset{115, -117};
constexpr Vec2 kTimeOffset{2, -156};

constexpr int kDots = 16;
constexpr float kRadius = 30.0f;
constexpr float kHalfDot = 6.0f;

} // namespace

void CKHudRings::Ring::HideSymbols() const
{
    for (const CKElement& symbol : symbols)
        symbol.Hide();
}

void CKHudRings::Ring::Update(Vec2 centre) const
{
    for (const CKElement& symbol : symbols)
        symbol.Centre(centre);

    const int lit = LitMarks(fraction, kDots);
    for (int i = 0; i < lit; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kDots;
        // Screen y grows downwards, hence the minus before the cosine. Dot 4 of 16 is a quarter
        // turn on, so its centre is at (30, 0) and, half a dot less, its corner at (24, -6).
        dots[i].ShowAt(centre + Scaled(kRadius * Vec2(std::sin(angle), -std::cos(angle)) - kHalfDot));
    }
    for (int i = lit; i < kDots; ++i)
        dots[i].Hide();
}

CKHudRings::CKHudRings(const CKInterface& screen)
    : field{{{screen, "field"}, {screen, "field2"}, {screen, "field3"}}, ElementRow(screen, "b", kDots)},
      timeUp{{{screen, "timeup"}}, ElementRow(screen, "r", kDots)}, timeDown{{{screen, "timedown"}},
                                                                             ElementRow(screen, "c", kDots)}
{
}

void CKHudRings::BeginFrame() const
{
    for (const Ring* ring : {&field, &timeUp, &timeDown})
        ring->HideSymbols();
}

void CKHudRings::Take(const Gauge& gauge)
{
    switch (gauge.kind) {
    case Gauge::Kind::Field0:
    case Gauge::Kind::Field1:
    case Gauge::Kind::Field2:
        // The kind is the index as well, so these three must keep the values 0 to 2.
        field.symbols[static_cast<size_t>(gauge.kind)].SetVisible(true);
        field.fraction = gauge.fraction;
        break;
    case Gauge::Kind::TimeUp: SwitchTime(timeUp, timeDown, gauge.fraction); break;
    case Gauge::Kind::TimeDown: SwitchTime(timeDown, timeUp, gauge.fraction); break;
    case Gauge::Kind::PermanentField: break; // has a bar instead
    }
}

// The two time bonuses share one place.
void CKHudRings::SwitchTime(Ring& running, Ring& other, float fraction)
{
    running.symbols.front().SetVisible(true);
    running.fraction = fraction;
    other.HideSymbols();
    other.fraction = 0.0f;
}

void CKHudRings::Update(Vec2 aim) const
{
    field.Update(aim + Scaled(kFieldOffset));
    timeUp.Update(aim + Scaled(kTimeOffset));
    timeDown.Update(aim + Scaled(kTimeOffset));
}
