#pragma once

#include "Korvel/core/KLoopEntity.h"
#include "Korvel/input/KInput.h"
#include "platform/Clock.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Window;
struct WindowMessage;
} // namespace platform

// The engine as a running program: it brings the services up, owns the window, keeps time and listens to the
// desktop. A game derives from it, fills `entities` and decides what else a frame does. The caller runs
// `Init` once, `Frame` until that fails, and then `Shutdown`; the destructor takes the services down again,
// so one application can follow another.
class CKApplication {
public:
    CKApplication();
    CKApplication(const CKApplication&) = delete;
    CKApplication& operator=(const CKApplication&) = delete;
    virtual ~CKApplication();

    // Stops at the first step that fails, and logs which. If `audio` has a device already, that one is kept.
    virtual Status Init(std::string_view title);

    // Sets `frameTime` and handles one window message. Fails when the program is to end: the window was
    // closed, or something was posted on "exit", which also saves the settings.
    virtual Status Frame();

    virtual void Shutdown() {}

    platform::Clock clock;
    CKInput input;

protected:
    // Updated in this order.
    std::vector<std::unique_ptr<CKLoopEntity>> entities;

private:
    Status CreateMainWindow(std::string_view title);
    Status PumpMessages();
    Status HandleMessage(const platform::WindowMessage& message);
    // Only getting the focus back resets the graphics device; a restored or resized window keeps it.
    enum class DeviceReset { No, Yes };
    void Activate(DeviceReset reset);
    void Deactivate();

    std::unique_ptr<platform::Window> window;
};
