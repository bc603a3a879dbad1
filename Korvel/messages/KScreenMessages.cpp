/*
 * Carries requests and events between the screens and the application as text messages, one
 * channel for each record. Where a channel has a fixed set of commands, `Read` looks the message
 * up in a table and gives nothing for an unknown one; the two interface records accept whatever is
 * on their channel.
 */
#include "Korvel/messages/KScreenMessages.h"

namespace {

constexpr std::array<std::string_view, 4> kWindowEvents{"mouse_over", "mouse_out", "mouse_down", "mouse_up"};

struct ModeText {
    std::string_view command;
    std::string_view argument;
};

// Indexed by `GameModeChange::Step`, so the rows must keep the order of the enumerators. "in_game"
// and "game_on" fill two rows each, told apart by the argument.
constexpr std::array<ModeText, 10> kModeTexts{{
    {"in_game2", "1"},
    {"in_game", "0"},
    {"in_game", "1"},
    {"game_on", "1"},
    {"game_on", "0"},
    {"game_loaded", ""},
    {"start_game", ""},
    {"end_game", ""},
    {"exit_game", ""},
    {"new_game", ""},
}};

} // namespace

void WindowEvent::Post() const
{
    commandManager.Post("window", NameOf(kWindowEvents, kind), std::string(window), 0);
}

std::optional<WindowEvent> WindowEvent::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kWindowEvents, message.command);
    if (!kind)
        return std::nullopt;
    // The whole argument is the window's name, never split at commas.
    return WindowEvent{*kind, message.argument};
}

void ChangeInterface::Post() const
{
    commandManager.Post("change_interface", std::string(screen), CKCommaList::Of(cursor), 0);
}

std::optional<ChangeInterface> ChangeInterface::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.ArgumentFields();
    // The command is the screen's name, so there is nothing to refuse here; an unknown screen has
    // to be caught by the reader.
    return ChangeInterface{message.command, {fields.Int(0), fields.Int(1)}};
}

void ReturnInterface::Post() const
{
    commandManager.Post("return_interface", {}, CKCommaList::Of(cursor), 0);
}

std::optional<ReturnInterface> ReturnInterface::Read(const CKMessage& message)
{
    const CKNumbers& fields = message.ArgumentFields();
    return ReturnInterface{{fields.Int(0), fields.Int(1)}};
}

void GameModeChange::Post() const
{
    const ModeText& text = kModeTexts[static_cast<size_t>(step)];
    // The application posts "game_loaded" after the screen manager has had its turn.
    const int ttl = step == Step::GameLoaded ? 1 : 0;
    commandManager.Post("change_game_mode", std::string(text.command), std::string(text.argument), ttl);
}

std::optional<GameModeChange> GameModeChange::Read(const CKMessage& message)
{
    for (size_t i = 0; i < kModeTexts.size(); ++i) {
        const ModeText& text = kModeTexts[i];
        // A row without an argument matches its command whatever the message's argument is.
        // "in_game" with "0" passes row 0 and stops at row 1, `LeaveGame`; with "2" it matches no
        // row.
        if (message.command == text.command && (text.argument.empty() || message.argument == text.argument))
            return GameModeChange{static_cast<Step>(i)};
    }
    return std::nullopt;
}
