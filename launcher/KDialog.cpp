/*
 * Draws the launcher's controls with ImGui's draw lists and leaves focus, hovering and clicks to
 * ImGui's invisible buttons. `Open` picks a window size from the desktop's height, and the
 * constructor derives from it the pixels per dialog unit by which everything is placed.
 * `BeginFrame` reads Enter and Esc once; controls may then use up Enter through `TakeEnter`, and
 * what is left over is what `Accepted` reports. So a control's questions about focus must follow
 * directly on the ImGui item it made, before the next one is made.
 */
#include "launcher/KDialog.h"

#include "Korvel/core/KFile.h"
#include "Korvel/core/KLog.h"
#include "launcher/KStartOptions.h"
#include "platform/Desktop.h"
#include "platform/Image.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

namespace {

// The size of one dialog unit at zoom 1.
constexpr Vec2 kSmallestUnit{1.5f, 1.625f}; // pixels
constexpr float kLineHeight = 7.6f;         // this and the following in dialog units
constexpr float kListHeight = 12.0f;
constexpr float kTickBoxSide = 7.0f;
constexpr float kGap = 2.5f;

constexpr ImU32 Color(ImU32 rgb, float opacity = 1.0f)
{
    // Splits 0xRRGGBB into its bytes and adds the opacity as alpha: 0x46D6FF at 0.45 becomes red
    // 0x46, green 0xD6, blue 0xFF and alpha 114.
    return IM_COL32(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF, opacity * 255);
}

constexpr ImU32 kAccent = 0x46D6FF;
constexpr ImU32 kBright = 0xF2FCFF;
constexpr ImU32 kText = 0xC6DEEA;
constexpr ImU32 kDisabled = 0x4A6174;
constexpr ImU32 kGlass = 0x040B14;
constexpr ImU32 kLitGlass = 0x0A1D30;

// As large as lets the taller dialog fit the desktop, in quarter steps. Twice the smallest is plenty, unless
// the pixels are very fine.
float ChooseZoom(int desktopHeight)
{
    // The taller dialog has 274 units, or 445 pixels at zoom 1, so some room is left over. A
    // desktop 768 high gives 1.52 and thus 1.5; 1080 gives 2.14, held at 2; 2160 gives 4.28, held
    // at 3.
    constexpr float kHeightPerZoom = 505.0f;
    const float height = float(desktopHeight);
    const float zoom = std::clamp(height / kHeightPerZoom, 1.0f, std::max(2.0f, height / 720.0f));
    return std::floor(zoom * 4.0f) / 4.0f;
}

// ImGui trusts a typeface blindly. The words of an undamaged TrueType file add up to a fixed number.
bool IsWholeTypeface(std::string_view file)
{
    // The file is summed as big-endian 32-bit words, and the sum is meant to overflow. Bytes
    // missing from the last word count as zero.
    constexpr uint32_t kChecksum = 0xB1B0AFBA;
    uint32_t sum = 0;
    for (size_t index = 0; index < file.size(); ++index)
        sum += uint32_t{uint8_t(file[index])} << (24 - index % 4 * 8);
    // The length is given because the tag begins with a zero byte, at which a plain string would
    // end.
    return file.starts_with(std::string_view("\0\1\0\0", 4)) && sum == kChecksum;
}

ImVec2 Im(Vec2 point)
{
    return {point.x, point.y};
}

Vec2 TextSize(const char* text, float wrapWidth = 0.0f)
{
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false, wrapWidth);
    return {size.x, size.y};
}

void DrawText(const char* text, Vec2 corner, ImU32 rgb, float wrapWidth = 0.0f)
{
    // No font and size 0 stand for the current ones. The corner is rounded because letters that
    // start between pixels look blurred.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0.0f, Im(glm::round(corner)), Color(rgb), text, nullptr,
                                        wrapWidth);
}

// Of the control that was made last.
bool HasKeyboard()
{
    // A mouse click focuses an item too. Without the second test, Enter would go to whatever was
    // clicked last although no keyboard mark is shown there.
    return ImGui::IsItemFocused() && ImGui::GetIO().NavVisible;
}

bool IsLit()
{
    return ImGui::IsItemHovered() || HasKeyboard();
}

bool WasPressed(ImGuiKey key)
{
    // Without repeat, a key held down counts once.
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

} // namespace

// A rectangle in whole pixels.
struct CKDialog::Box {
    Vec2 Size() const { return high - low; }
    Vec2 Centre() const { return (low + high) / 2.0f; }

    void Fill(ImU32 top, ImU32 bottom) const
    {
        ImGui::GetWindowDrawList()->AddRectFilledMultiColor(Im(low), Im(high), top, top, bottom, bottom);
    }

    void Outline(ImU32 color) const { ImGui::GetWindowDrawList()->AddRect(Im(low), Im(high), color); }

    // Makes it a control. True when that is clicked.
    bool Sense(const char* name) const
    {
        // An invisible button takes its place from the cursor. Its name is also its ImGui
        // identity, so two controls of one dialog must not share a text.
        ImGui::SetCursorScreenPos(Im(low));
        return ImGui::InvisibleButton(name, Im(Size()));
    }

    Vec2 low, high;
};

std::unique_ptr<CKDialog> CKDialog::Open(std::string_view title, Vec2 size, CKDialog* owner)
{
    using Border = platform::Window::Border;
    // The start dialog, 283 by 159 units, becomes 849 by 517 pixels at zoom 2.
    const glm::ivec2 extent =
        glm::round(size * kSmallestUnit * ChooseZoom(platform::Desktop::Query().size.y));
    std::string error;
    auto window = platform::DialogWindow::Open({.title = std::string(title),
                                                .width = extent.x,
                                                .height = extent.y,
                                                .border = owner ? Border::Fixed : Border::None},
                                               owner ? owner->window.get() : nullptr, error);
    if (!window) {
        Log("Can't create window: {}\n", error);
        return nullptr;
    }
    window->SetIcon("icon.ico");
    // The constructor is private, so `std::make_unique` can't reach it.
    return std::unique_ptr<CKDialog>(new CKDialog(std::move(window), size));
}

// The unit comes from the size the window really got, not the one asked for, so the layout fills
// it either way. `window` must stay declared before `unit`, which reads it here.
CKDialog::CKDialog(std::unique_ptr<platform::DialogWindow> opened, Vec2 size)
    : window(std::move(opened)), size(size), unit(Vec2(window->DrawableSize()) / size)
{
    // The typeface comes first, since the style takes its text height from it.
    LoadTypeface();
    SetStyle();
}

void CKDialog::LoadTypeface() const
{
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.SizePixels = std::round(kLineHeight * unit.y);

    CKFileReader file(EnginePath("Interface\\Fonts", "dialog.ttf"));
    if (Failed(file.Load()) || !IsWholeTypeface(file.GetData())) {
        Log("dialog.ttf is missing or damaged: the dialogs use plain letters\n");
        config.SizePixels = std::round(config.SizePixels * 0.75f); // ImGui's own letters are that much wider
        fonts.AddFontDefault(&config);
        return;
    }
    // ImGui asks for a writable buffer. This one has to last only until the call below has copied
    // it.
    std::string bytes(file.GetData());
    config.FontDataOwnedByAtlas = false; // so it takes a copy
    fonts.AddFontFromMemoryTTF(bytes.data(), int(bytes.size()), config.SizePixels, &config);
}

// Only the drop-down lists are drawn by ImGui itself.
void CKDialog::SetStyle() const
{
    constexpr std::pair<ImGuiCol, ImU32> kColors[]{
        {ImGuiCol_Text, Color(kBright)},
        {ImGuiCol_Border, Color(kAccent, 0.45f)},
        {ImGuiCol_PopupBg, Color(kLitGlass)},
        {ImGuiCol_FrameBg, Color(kGlass)},
        {ImGuiCol_FrameBgHovered, Color(kAccent, 0.2f)},
        {ImGuiCol_Header, Color(kAccent, 0.2f)},
        {ImGuiCol_HeaderHovered, Color(kAccent, 0.35f)},
        {ImGuiCol_HeaderActive, Color(kAccent, 0.5f)},
        {ImGuiCol_ScrollbarBg, Color(kGlass)},
        {ImGuiCol_ScrollbarGrab, Color(kAccent, 0.4f)},
        {ImGuiCol_ScrollbarGrabHovered, Color(kAccent, 0.7f)},
        {ImGuiCol_ScrollbarGrabActive, Color(kAccent)},
        {ImGuiCol_NavHighlight, Color(kAccent)},
    };
    ImGuiStyle& style = ImGui::GetStyle();
    for (const auto& [role, color] : kColors)
        style.Colors[role] = ImColor(color);

    // The entry that `LoadTypeface` has just added.
    const float textHeight = ImGui::GetIO().Fonts->ConfigData.back().SizePixels;
    // ImGui makes a closed list as high as its text plus twice this padding. At 3.25 pixels per
    // unit, 39 pixels less 25 of text leave 7 above and below, which matches the `kListHeight`
    // that `DropDown` reckons with.
    style.FramePadding = Im(glm::round(Vec2(kGap * unit.x, (kListHeight * unit.y - textHeight) / 2.0f)));
    style.WindowPadding = style.ItemSpacing = Im(glm::round(unit * 2.0f));
    style.ScrollbarSize = std::round(6.0f * unit.x);
    style.ScrollbarRounding = style.WindowBorderSize = 0.0f;
    style.FrameBorderSize = 1.0f;
}

void CKDialog::LoadPicture(std::string_view path)
{
    CKFileReader file(path);
    // After a failure here or in decoding, `picture` stays null, which `Picture` checks.
    if (Failed(file.Load()))
        return;
    if (const std::optional<platform::Image> image = platform::Image::Decode(file.GetData()))
        picture = window->AddPicture(*image);
}

void CKDialog::BeginFrame()
{
    window->BeginFrame();
    enter = WasPressed(ImGuiKey_Enter) || WasPressed(ImGuiKey_KeyPadEnter);
    escape = WasPressed(ImGuiKey_Escape) && !listOpen; // ImGui has just used it to close the list
    // Cleared only now, because the line above needs the state of the previous frame. `DropDown`
    // sets it again while its list is open.
    listOpen = false;

    const Box whole = ToPixels({0, 0, size.x, size.y});
    ImGui::SetNextWindowPos(Im(whole.low));
    // The upper left corner is at 0, so the lower right one is also the size.
    ImGui::SetNextWindowSize(Im(whole.high));
    ImGui::Begin("dialog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // False replaces ImGui's own clipping instead of narrowing it; that would cut off what is
    // drawn in the window's padding, such as the frame.
    ImGui::PushClipRect(Im(whole.low), Im(whole.high), false);
    whole.Fill(Color(kLitGlass), Color(kGlass));
    whole.Outline(Color(kAccent, 0.45f));
    DrawCorners(whole);
}

void CKDialog::EndFrame()
{
    ImGui::PopClipRect();
    ImGui::End();
    window->EndFrame();
}

bool CKDialog::Button(const char* text, const CKDialogRect& place, ButtonKind kind)
{
    const Box box = ToPixels(place);
    // This must come before `IsLit` and the other questions below, which all concern the item made
    // last.
    const bool clicked = box.Sense(text);
    const bool stressed = IsLit() || kind == ButtonKind::Default;
    // From strongest to weakest: held down, hovered or under the keyboard, default button at rest,
    // plain button at rest.
    const float glow = ImGui::IsItemActive() ? 0.6f : IsLit() ? 0.45f : stressed ? 0.28f : 0.12f;
    box.Fill(Color(kAccent, glow / 3.0f), Color(kAccent, glow));
    box.Outline(Color(kAccent, stressed ? 1.0f : 0.45f));
    DrawText(text, box.Centre() - TextSize(text) / 2.0f, stressed ? kBright : kText);
    // Drawing makes no new item, so `TakeEnter` still speaks of this button.
    return clicked || TakeEnter();
}

void CKDialog::CheckBox(const char* text, const CKDialogRect& place, CKSwitch& state)
{
    const Box box = ToPixels(place);
    // A disabled box is never made an item, so neither mouse nor keyboard can reach it.
    if (state.enabled && box.Sense(text))
        state.on = !state.on;
    // `enabled` is tested first because without an item of its own `IsLit` would answer for the
    // control before this one.
    const bool lit = state.enabled && IsLit();

    // Both sides use the horizontal unit to keep the box square. At 3 pixels per unit it is 21
    // wide, and the margin of 5 leaves a mark of 11.
    const float side = std::round(kTickBoxSide * unit.x);
    const Vec2 corner(box.low.x, std::round(box.Centre().y - side / 2.0f));
    const Box frame{corner, corner + side};
    frame.Fill(Color(kGlass), Color(kGlass));
    frame.Outline(state.enabled ? Color(kAccent, lit ? 1.0f : 0.55f) : Color(kDisabled));
    if (state.on) {
        const float margin = std::round(side / 4.0f);
        Box{frame.low + margin, frame.high - margin}.Fill(Color(lit ? kBright : kAccent), Color(kAccent));
    }
    const ImU32 color = lit ? kBright : kText;
    DrawText(text, {frame.high.x + kGap * unit.x, box.Centre().y - TextSize(text).y / 2.0f},
             state.enabled ? color : kDisabled);
}

void CKDialog::DropDown(const CKDialogRect& place, CKChoice& choice)
{
    const Box box = ToPixels({place.x, place.y, place.width, kListHeight});
    // With no entries there is no selected text to show, so the list is only an outline and can't
    // be opened.
    if (choice.entries.empty()) {
        box.Outline(Color(kDisabled));
        return;
    }
    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    // The label is empty, so the address tells the lists apart. A choice must therefore keep its
    // place in memory from frame to frame.
    ImGui::PushID(&choice);
    ImGui::SetCursorScreenPos(Im(box.low));
    ImGui::SetNextItemWidth(box.Size().x);
    // A place 76 high leaves 64 units for the open list, 208 pixels at 3.25 per unit. Longer lists
    // scroll.
    ImGui::SetNextWindowSizeConstraints({0.0f, 0.0f}, {FLT_MAX, (place.height - kListHeight) * unit.y});
    if (ImGui::BeginCombo("", choice.entries[choice.selected].text.c_str(), ImGuiComboFlags_NoArrowButton)) {
        listOpen = true;
        for (size_t index = 0; index < choice.entries.size(); ++index) {
            // ImGui answers for the mouse; `TakeEnter` picks the entry that the keyboard is on.
            if (ImGui::Selectable(choice.entries[index].text.c_str(), index == choice.selected) ||
                TakeEnter())
                choice.selected = index;
            // The list opens with the keyboard on the current choice.
            if (index == choice.selected)
                ImGui::SetItemDefaultFocus();
        }
        // The key is asked for afresh, since `TakeEnter` may have cleared `enter` already.
        // Clearing it in any case keeps the Enter that closes the list from accepting the whole
        // dialog.
        if (WasPressed(ImGuiKey_Enter) || WasPressed(ImGuiKey_KeyPadEnter)) {
            enter = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndCombo();
    }
    ImGui::PopID();

    const Vec2 arrow(box.high.x - 6.0f * unit.x, box.Centre().y);
    canvas.AddTriangleFilled(Im(arrow + Vec2(-2.5f, -1.2f) * unit), Im(arrow + Vec2(2.5f, -1.2f) * unit),
                             Im(arrow + Vec2(0.0f, 1.6f) * unit), Color(kAccent));
}

// A place with room for two lines wraps its text.
void CKDialog::Label(const char* text, const CKDialogRect& place) const
{
    const Box box = ToPixels(place);
    // Two lines need 15.2 units: a label 18 high wraps, one 10 high stays on a single line.
    const float wrapWidth = place.height >= 2.0f * kLineHeight ? box.Size().x : 0.0f;
    DrawText(text, box.low, kText, wrapWidth);
}

// The title interrupts the top line of the frame.
void CKDialog::Group(const char* text, const CKDialogRect& place) const
{
    // The frame starts half a line lower, so that the title centred on its top edge stays within
    // the place.
    const float drop = kLineHeight / 2.0f;
    const Box frame = ToPixels({place.x, place.y + drop, place.width, place.height - drop});
    const Vec2 titleSize = TextSize(text);
    const float gap = kGap * unit.x;
    const Vec2 title(frame.low.x + 2.0f * gap, frame.low.y - titleSize.y / 2.0f);

    // Half a pixel inwards, the line runs through the middle of pixels and doesn't smear over two.
    const Vec2 low = frame.low + 0.5f;
    const Vec2 high = frame.high - 0.5f;
    // The line starts left of the title, runs down the left side, along the bottom and up the
    // right, and ends right of the title. It is not closed, which leaves the gap.
    const ImVec2 line[]{{title.x - gap, low.y}, Im(low),
                        {low.x, high.y},        Im(high),
                        {high.x, low.y},        {title.x + titleSize.x + gap, low.y}};
    ImGui::GetWindowDrawList()->AddPolyline(line, int(std::size(line)), Color(kAccent, 0.25f), 0, 1.0f);
    DrawText(text, title, kAccent);
}

void CKDialog::Picture(const CKDialogRect& place) const
{
    const Box box = ToPixels(place);
    if (picture)
        ImGui::GetWindowDrawList()->AddImage(picture, Im(box.low), Im(box.high));
    box.Outline(Color(kAccent, 0.25f));
}

CKDialog::Box CKDialog::ToPixels(const CKDialogRect& place) const
{
    const Vec2 corner(place.x, place.y);
    // Both corners are rounded, not the size, so places that touch still touch in pixels. At 1.6
    // pixels per unit, 4 to 8 becomes 6 to 13; a rounded size would end at 12, short of a
    // neighbour that starts at 13.
    return {glm::round(corner * unit), glm::round((corner + Vec2(place.width, place.height)) * unit)};
}

void CKDialog::DrawCorners(const Box& box) const
{
    const float length = std::round(5.0f * unit.x);
    const float thickness = std::round(0.7f * unit.x);
    for (const float x : {box.low.x, box.high.x})
        for (const float y : {box.low.y, box.high.y})
            for (const Vec2 arm : {Vec2(length, thickness), Vec2(thickness, length)}) {
                const Vec2 corner(x, y);
                // The sign turns each arm inwards: right and down from the upper left corner, left
                // and up from the lower right one.
                Box{corner, corner + arm * glm::sign(box.Centre() - corner)}.Fill(Color(kAccent),
                                                                                  Color(kAccent));
            }
}

// Enter belongs to the control that was made last, if the keyboard is on that.
bool CKDialog::TakeEnter()
{
    // The order matters: Enter is cleared only if this control has the keyboard, and otherwise
    // stays for later controls and `Accepted`.
    return HasKeyboard() && std::exchange(enter, false);
}
