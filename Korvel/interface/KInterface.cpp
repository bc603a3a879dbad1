/*
 * Passes posted mouse messages to the window under the pointer, then updates the windows in order
 * and the cursor last. `hoverWindow` and `cursor` only point into `windows` and `cursors`, which
 * own the objects, so they must be cleared before their targets are destroyed.
 */
#include "Korvel/interface/KInterface.h"

#include "Korvel/core/KLoader.h"
#include "Korvel/messages/KInputMessages.h"

#include <algorithm>
#include <utility>

namespace {

constexpr glm::ivec2 kOffScreen{-1000, -1000};

} // namespace

Status CKInterface::Update(float dt)
{
    // A locked screen ignores the mouse, but its windows still update.
    if (!inputLocked)
        RouteMouse();
    for (const auto& window : windows)
        if (Failed(window->Update(dt)))
            return Report(Status::Fail);
    return cursor ? Report(cursor->Update(dt)) : Status::Ok;
}

void CKInterface::RouteMouse()
{
    // Taken in order, so a click goes to the window found by the latest move. A hidden cursor
    // blocks presses but not releases.
    for (const MouseEvent& event : MouseEvent::Posted()) {
        if (event.kind == MouseEvent::Kind::Move)
            UpdateHover(event.cursor);
        else if (!hoverWindow || !hoverWindow->active)
            continue;
        else if (event.kind == MouseEvent::Kind::Up)
            hoverWindow->MouseUp(event.button);
        else if (!cursorHidden)
            hoverWindow->MouseDown(event.button);
    }
}

void CKInterface::UpdateHover(glm::ivec2 point)
{
    if (cursorHidden)
        return;
    SetCursorPosition(point);

    // Searched from the back, where the topmost window is. Inactive and invisible windows let the
    // pointer through to those beneath.
    const auto topmost = std::find_if(windows.rbegin(), windows.rend(), [&](const auto& window) {
        return window->active && window->visible && window->MouseOver(point);
    });
    CKWindow* hit = topmost == windows.rend() ? nullptr : topmost->get();
    if (hoverWindow && hoverWindow != hit)
        hoverWindow->MouseOut(kOffScreen);
    hoverWindow = hit;
}

void CKInterface::Show(bool show)
{
    shown = show;
    LockInput(!show);
}

void CKInterface::LockInput(bool lock)
{
    inputLocked = lock;
    if (lock && hoverWindow)
        std::exchange(hoverWindow, nullptr)->OnOut();
}

void CKInterface::TakeWindows(std::string_view fileName)
{
    const auto loaded = CKLoader::LoadInterface(fileName);
    // Cleared before the old windows are destroyed. If no layout file could be read, the screen
    // ends up with no windows.
    hoverWindow = nullptr;
    windows = std::move(loaded->windows);
    // The layout's cursors join those the screen has, and replace any of the same name.
    for (auto& [name, window] : loaded->cursors) {
        auto& slot = cursors[name];
        if (slot.get() == cursor)
            cursor = nullptr;
        slot = std::move(window);
    }
    SetCursor("normal");
}

CKWindow& CKInterface::AddWindow(std::unique_ptr<CKWindow> window)
{
    // The reference outlives growth of the vector, which moves only the pointers, but not
    // `TakeWindows`.
    return *windows.emplace_back(std::move(window));
}

void CKInterface::AddCursor(std::unique_ptr<CKWindow> window)
{
    // Copied first, because the window may be moved from in the next call.
    const std::string name = window->name;
    cursors.try_emplace(name, std::move(window));
}

CKWindow* CKInterface::FindWindow(std::string_view name) const
{
    const auto found = std::ranges::find(windows, name, &CKWindow::name);
    return found == windows.end() ? nullptr : found->get();
}

void CKInterface::SetCursor(std::string_view name)
{
    cursorHidden = name == "hidden";
    if (cursorHidden)
        cursor = nullptr;
    else if (const auto found = cursors.find(name); found != cursors.end())
        cursor = found->second.get();
    // The newly chosen cursor may stand elsewhere, so it is brought to the pointer.
    SetCursorPosition(cursorPosition);
}

void CKInterface::SetCursorPosition(glm::ivec2 point)
{
    cursorPosition = point;
    if (cursor)
        cursor->SetPosition(point);
}
