#pragma once

#include "tools/bake/interface/Layout.h"

#include <array>

// What all screens have in common: thin cyan lines on dark glass. Warm colours are kept for enemies and
// danger.
namespace bake {

constexpr Vec3 kAccent = Rgb(0x46D6FF);
constexpr Vec3 kBright = Rgb(0xF2FCFF);
constexpr Vec3 kText = Rgb(0xC6DEEA);
constexpr Vec3 kMuted = Rgb(0x82A3B6);
constexpr Vec3 kDisabled = Rgb(0x35495A);
constexpr Vec3 kGlass = Rgb(0x040B14);
constexpr Vec3 kFriendly = Rgb(0x62F5C0);
constexpr Vec3 kEnemy = Rgb(0xFFA23E);
constexpr Vec3 kDanger = Rgb(0xFF4A3A);

constexpr Lettering kHeading{Weight::Bold, 21, 0.3f, 1.1f};
constexpr Lettering kLabel{Weight::Bold, 13, 0.2f};
constexpr Lettering kCaption{Weight::Bold, 11, 0.25f};
constexpr Lettering kNote{Weight::Regular, 12, 0.03f};

inline constexpr FontStyle kBodyFont{"body", {Weight::Regular, 12.5f, 0.02f}, kText, 25.6f, 18};
inline constexpr FontStyle kKeyFont{"key", {Weight::Bold, 12.5f, 0.02f}, kBright, 25.6f, 18};
inline constexpr FontStyle kRecordFont{"record", {Weight::Regular, 14, 0.05f}, kBright, 32, 23, 14};
inline constexpr FontStyle kPointsFont{"points", {Weight::Bold, 14}, kAccent, 32, 23, 15, true};
inline constexpr FontStyle kStoryFont{.name = "story",
                                      .lettering = {Weight::Regular, 16, 0.04f},
                                      .color = kBright,
                                      .lineHeight = 32,
                                      .baseline = 23,
                                      .shadowed = true};

// A mission slot's line is as tall as its tile, so that the whole tile answers the mouse.
constexpr float kSlotHeight = 84;

constexpr FontStyle SlotFont(std::string_view name, const Vec3& color, bool underlined)
{
    return {.name = name,
            .lettering = {Weight::Bold, 24},
            .color = color,
            .lineHeight = kSlotHeight,
            .baseline = 42,
            .digitWidth = 26,
            .digitsOnly = true,
            .underlined = underlined};
}

inline constexpr FontStyle kSlotFont = SlotFont("slot", kAccent, false);
inline constexpr FontStyle kLitSlotFont = SlotFont("slot_lit", kBright, true);
inline constexpr FontStyle kLockedSlotFont = SlotFont("slot_locked", kDisabled, false);
inline constexpr FontStyle kTitleFont{"title", {Weight::Regular, 10.5f, 0.02f}, kText, 22, 16};

constexpr FontStyle TagFont(std::string_view name, const Vec3& color)
{
    return {.name = name,
            .lettering = {Weight::Bold, 8, 0.04f},
            .color = color,
            .lineHeight = 13,
            .baseline = 9,
            .shadowed = true,
            .pips = true};
}

inline constexpr FontStyle kNameFont = TagFont("name", kBright);
inline constexpr FontStyle kHullPipFont = TagFont("hull", kEnemy);
inline constexpr FontStyle kShieldPipFont = TagFont("shield", kAccent);
inline constexpr FontStyle kScoreFont{"score", {Weight::Bold, 15}, kAccent, 24, 20, 17, true};
inline constexpr FontStyle kLitScoreFont{"score_lit", {Weight::Bold, 15}, kBright, 24, 20, 17, true};

// The menus' fonts are baked for every screen size, the HUD's for one.
inline constexpr std::array kMenuFonts{&kBodyFont, &kKeyFont,     &kRecordFont,     &kPointsFont, &kStoryFont,
                                       &kSlotFont, &kLitSlotFont, &kLockedSlotFont, &kTitleFont};
inline constexpr std::array kHudFonts{&kNameFont, &kHullPipFont, &kShieldPipFont, &kScoreFont,
                                      &kLitScoreFont};

// A sheet of dark glass with bright corners.
void DrawPanel(Canvas& canvas, const Rect& area);
// A hairline that starts at `left` and fades out toward its other end.
void DrawRule(Canvas& canvas, const Vec2& left, float length, float opacity = 0.7f);
// The face of a control, which keeps a margin inside its area for the glow. Returns the colour for its label.
Vec4 DrawPlate(Canvas& canvas, const Rect& area, Look look, const Vec3& tint = kAccent);
// Words on a dark band that fades out at both ends.
void DrawBanner(Canvas& canvas, const Rect& area, std::string_view text, float size, const Vec3& tint);
// A point of light with a long level streak; `size` is half the streak's length.
void DrawGlint(Canvas& canvas, const Vec2& centre, float size);

// The game's title. At size 1 it fills kLogoArea about `centre`.
constexpr Rect kLogoArea{-324, -125, 648, 232};
void DrawLogo(Canvas& canvas, const Vec2& centre, float size);

} // namespace bake
