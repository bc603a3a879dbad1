#pragma once

// The clock and focus of the running program, as every floor may read them.

// The main window has the focus. While it has not, a frame only keeps time and listens to the window.
inline bool appActive = true;

// Real seconds since the previous frame, and their sum since start-up.
inline float frameTime = 0.0f;
inline float totalTime = 0.0f;

// Game seconds per real second; 0 freezes the world.
inline float timeScale = 1.0f;

// `timeScale` as it stood when this frame's updates began, the scale of every game step in the frame. Sounds
// start at this pitch.
inline float soundTimeScale = 1.0f;

// The most game seconds that the enemies fly in one frame: after a stall the battle goes on from where it
// stood, rather than leaping ahead.
constexpr float kLongestBattleStep = 0.1f;
