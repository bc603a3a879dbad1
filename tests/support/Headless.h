#pragma once

// Keeps this process away from the desktop and the speakers: windows open off screen, no sound output is
// found, and joysticks are heard without a focus. Call it before the first window or sound device is opened.
void GoHeadless();
