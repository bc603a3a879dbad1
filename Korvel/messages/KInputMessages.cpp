/*
 * Carries keyboard, mouse and stick input as text messages, each device on its own channel. The
 * `Read` methods look at command and argument but not at the channel, and "move" is a command of
 * both mouse and joystick, so a message must be handed to the record of the channel it came from.
 */
#include "Korvel/messages/KInputMessages.h"

namespace {

constexpr std::array<std::string_view, 3> kMouseEvents{"move", "down", "up"};

} // namespace

void TypedCharacter::Post() const
{
    commandManager.Post("interface", "key", CKCommaList::Of(code), 0);
}

std::optional<TypedCharacter> TypedCharacter::Read(const CKMessage& message)
{
    if (message.command != "key")
        return std::nullopt;
    return TypedCharacter{message.ArgumentFields().Int(0)};
}

void ActionKey::Post() const
{
    commandManager.Post("keyboard", std::string(action), CKCommaList::Of(pressed), 0);
}

std::optional<ActionKey> ActionKey::Read(const CKMessage& message)
{
    // The command is the action's own name and can be any word, so only the argument can show that
    // the format is right.
    if (message.argument != "1" && message.argument != "0")
        return std::nullopt;
    return ActionKey{message.command, message.argument == "1"};
}

void MouseEvent::Post() const
{
    // A move to 320, 200 is "320,200"; the left button pressed there is "0,320,200". The button
    // comes first, so `Read` finds the cursor one field later.
    commandManager.Post("mouse", NameOf(kMouseEvents, kind),
                        kind == Kind::Move ? CKCommaList::Of(cursor) : CKCommaList::Of(button, cursor), 0);
}

std::optional<MouseEvent> MouseEvent::Read(const CKMessage& message)
{
    const auto kind = EnumNamed<Kind>(kMouseEvents, message.command);
    if (!kind)
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    if (kind == Kind::Move)
        return MouseEvent{*kind, {fields.Int(0), fields.Int(1)}};
    return MouseEvent{*kind, {fields.Int(1), fields.Int(2)}, fields.Int(0)};
}

void StickMove::Post() const
{
    // Two floats, then two whole numbers: "0.500000,-1.000000,500,-1000".
    commandManager.Post("joystick", "move", CKCommaList::Of(deflection, raw), 0);
}

std::optional<StickMove> StickMove::Read(const CKMessage& message)
{
    if (message.command != "move")
        return std::nullopt;
    const CKNumbers& fields = message.ArgumentFields();
    return StickMove{fields.Point(0), {fields.Int(2), fields.Int(3)}};
}

void JoystickSwitch::Post() const
{
    commandManager.Post("input", "joystick_enabled", CKCommaList::Of(enabled), 1);
}

std::optional<JoystickSwitch> JoystickSwitch::Read(const CKMessage& message)
{
    if (message.command != "joystick_enabled")
        return std::nullopt;
    return JoystickSwitch{message.argument == "1"};
}
