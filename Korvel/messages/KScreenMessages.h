#pragma once

// What the screens, their manager and the application say to each other.

#include "Korvel/messages/KRecord.h"

// The program ends once this has been posted, however long ago.
constexpr Signal kExit{"exit", "", 0};

// The pointer entered or left a control, or pressed or released it.
struct WindowEvent {
    enum class Kind { Over, Out, Down, Up };

    void Post() const;
    static std::optional<WindowEvent> Read(const CKMessage& message);
    static auto Posted() { return Records<WindowEvent>("window"); }

    Kind kind;
    std::string_view window;
};

// Asks for the screen of that name ("main_menu", "options"), with the pointer where it stands.
struct ChangeInterface {
    void Post() const;
    static std::optional<ChangeInterface> Read(const CKMessage& message);
    static auto Posted() { return Records<ChangeInterface>("change_interface"); }

    std::string_view screen;
    glm::ivec2 cursor;
};

// Asks for the screen that was shown before this one.
struct ReturnInterface {
    void Post() const;
    static std::optional<ReturnInterface> Read(const CKMessage& message);
    static auto Posted() { return Records<ReturnInterface>("return_interface"); }

    glm::ivec2 cursor;
};

// A step on the way into or out of a game.
struct GameModeChange {
    enum class Step {
        BuildGame, // the application builds the mission
        LeaveGame, // the application goes back to the menu scene
        ResumeGame,
        GameOn,
        GameOff,
        GameLoaded,
        StartGame, // a key on the loaded briefing
        EndGame,
        ExitGame,
        NewGame,
    };

    void Post() const;
    static std::optional<GameModeChange> Read(const CKMessage& message);
    static auto Posted() { return Records<GameModeChange>("change_game_mode"); }

    Step step;
};
