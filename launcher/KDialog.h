#pragma once

#include "Korvel/core/KMath.h"
#include "platform/DialogWindow.h"

struct CKChoice;
struct CKSwitch;

// A control's place in dialog units, which are a quarter of a letter wide and an eighth of a line high.
struct CKDialogRect {
    float x, y, width, height;
};

// A dialog's window and the controls that can stand in it, in the look of the game's menus. There are no
// control objects: between `BeginFrame` and `EndFrame` each call draws one and answers for it. Besides the
// mouse, the arrow keys, Space, Enter and Esc work as in any dialog. The size follows the desktop's.
class CKDialog {
public:
    // Centred on the desktop. One with an owner is modal and has a caption. Null if no window can be had,
    // and the log says why.
    static std::unique_ptr<CKDialog> Open(std::string_view title, Vec2 size, CKDialog* owner = nullptr);

    // For `Picture`. Without the file an empty frame is shown.
    void LoadPicture(std::string_view path);

    void BeginFrame();
    void EndFrame();

    // Enter was pressed and no control had a use for it. Ask after the last control.
    bool Accepted() const { return enter; }
    // Esc was pressed, or the window closed.
    bool Dismissed() const { return escape || window->IsClosed(); }

    enum class ButtonKind { Plain, Default };

    bool Button(const char* text, const CKDialogRect& place, ButtonKind kind = ButtonKind::Plain);
    void CheckBox(const char* text, const CKDialogRect& place, CKSwitch& box);
    // The height is that of the list when it has dropped down.
    void DropDown(const CKDialogRect& place, CKChoice& choice);
    void Label(const char* text, const CKDialogRect& place) const;
    void Group(const char* text, const CKDialogRect& place) const;
    void Picture(const CKDialogRect& place) const;

private:
    struct Box;

    CKDialog(std::unique_ptr<platform::DialogWindow> window, Vec2 size);

    void LoadTypeface() const;
    void SetStyle() const;
    Box ToPixels(const CKDialogRect& place) const;
    void DrawCorners(const Box& box) const;
    bool TakeEnter();

    std::unique_ptr<platform::DialogWindow> window;
    Vec2 size;
    Vec2 unit; // in pixels
    void* picture = nullptr;
    bool enter = false;
    bool escape = false;
    bool listOpen = false;
};
