#pragma once

#include "Korvel/core/KMath.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The comma-separated fields of a text as numbers. A field that is missing or no number is 0.
class CKNumbers {
public:
    explicit CKNumbers(std::string_view text);

    int Count() const { return count; }
    float Float(int index) const { return Holds(index) ? floats[index] : 0.0f; }
    int Int(int index) const { return Holds(index) ? ints[index] : 0; }
    // From consecutive fields, starting at `first`.
    Vec2 Point(int first) const { return {Float(first), Float(first + 1)}; }
    Vec3 Vector(int first) const { return {Float(first), Float(first + 1), Float(first + 2)}; }

private:
    static constexpr int kMost = 9; // the longest format

    static bool Holds(int index) { return index >= 0 && index < kMost; }

    std::array<float, kMost> floats{};
    std::array<int, kMost> ints{};
    int count = 0;
};

// One message. Its texts are split and converted when first asked for, and only once however many ask.
class CKMessage {
public:
    CKMessage(std::string command, std::string argument, int ttl)
        : command(std::move(command)), argument(std::move(argument)), ttl(ttl)
    {
    }

    const CKNumbers& CommandFields() const { return Parsed(commandFields, command); }
    const CKNumbers& ArgumentFields() const { return Parsed(argumentFields, argument); }

    // For a message that only one of its readers may act on: the first to take it has it, and the others
    // then pass it by. False if it was taken already.
    bool Take() const { return !std::exchange(taken, true); }
    bool IsTaken() const { return taken; }

    std::string command;
    std::string argument;
    int ttl; // how many more ticks it survives

private:
    static const CKNumbers& Parsed(std::optional<CKNumbers>& fields, std::string_view text)
    {
        return fields ? *fields : fields.emplace(text);
    }

    mutable std::optional<CKNumbers> commandFields;
    mutable std::optional<CKNumbers> argumentFields;
    mutable bool taken = false;
};

// Posting leaves the earlier messages where they are, so a reader may hold one while it answers.
using CKMessageList = std::deque<CKMessage>;

// The bus through which everything that is loosely coupled talks. A sender posts under a channel's name, any
// number of readers look without taking anything away, and `Tick` ages the messages at the end of the frame.
// The order of updates is fixed, so a sender picks the lifetime that shows each reader its message once: 0 if
// the readers come later in this frame, 1 if they have already had their turn.
//
// Game code does not spell messages out: the records in this folder know each format and its lifetime.
class CKCommandManager {
public:
    CKCommandManager();
    ~CKCommandManager();

    void Post(std::string_view channel, std::string command, std::string argument, int ttl);

    // In posting order; null if nothing was ever posted there.
    const CKMessageList* GetMessages(std::string_view channel) const;

    void Tick();

    // Forgets every channel, as if nothing had ever been posted.
    void Clear() { channels.clear(); }

    // Appends the text's comma-separated fields to `fields`.
    static void Split(std::string_view text, std::vector<std::string>& fields);

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, CKMessageList, NameHash, std::equal_to<>> channels;
};

inline CKCommandManager commandManager;
