#pragma once

#include "Korvel/interface/KWindow.h"

// A screen: the windows of one layout, drawn in their order with the cursor on top, and the routing of the
// mouse to whichever is under the pointer. A derived screen takes its windows in `Init`, finds those it
// drives by name, and reads their clicks from the bus. It starts hidden, with its input locked.
class CKInterface : public CKLoopEntity {
public:
    // Routes the mouse and updates every window, whether or not the screen is shown.
    Status Update(float dt) override;

    // Showing unlocks the input; hiding locks it.
    virtual void Show(bool show);
    // Locking also puts the control under the pointer back to normal, without a word on the bus.
    virtual void LockInput(bool lock);
    bool IsShown() const { return shown; }

    // Replaces the screen's windows by those of a layout, adds its cursors (a cursor of a name the screen has
    // already takes that one's place), and chooses the cursor "normal".
    void TakeWindows(std::string_view fileName);
    CKWindow& AddWindow(std::unique_ptr<CKWindow> window);
    // The first cursor of a name stays.
    void AddCursor(std::unique_ptr<CKWindow> window);

    // The first window of that name; null when there is none, or it is of another kind.
    CKWindow* FindWindow(std::string_view name) const;
    template <typename Control>
    Control* FindWindow(std::string_view name) const
    {
        return dynamic_cast<Control*>(FindWindow(name));
    }

    // "hidden" shows none, and the pointer then neither moves nor presses. An unknown name keeps the picture.
    void SetCursor(std::string_view name);
    // Moves the pointer without lighting what it lands on.
    void SetCursorPosition(glm::ivec2 point);
    glm::ivec2 GetCursorPosition() const { return cursorPosition; }
    // Moves the pointer as the mouse does.
    void UpdateHover(glm::ivec2 point);

protected:
    std::vector<std::unique_ptr<CKWindow>> windows; // the last is the topmost

private:
    void RouteMouse();

    std::map<std::string, std::unique_ptr<CKWindow>, std::less<>> cursors;
    CKWindow* cursor = nullptr;
    CKWindow* hoverWindow = nullptr;
    glm::ivec2 cursorPosition{0};
    bool cursorHidden = false;
    bool shown = false;
    bool inputLocked = true;
};
