#pragma once

// A record is a plain struct that stands for one message format:
//
//     Score{25}.Post();                            // writes the text, on its channel, with its lifetime
//     for (const Score& score : Score::Posted())   // every such message on the bus now
//         total += score.points;
//
// `Read` gives the record in one message, or nothing if that is of another format. It serves those who must
// walk a mixed channel in posting order:
//
//     for (const CKMessage& message : Messages(kHudChannel))
//         if (const auto score = Score::Read(message)) ...
//
// A walk reaches the messages that are posted during it. A text in a record is a view into its message, good
// until the end of the frame.

#include "Korvel/messages/KCommandManager.h"

#include <span>

// The messages of a channel from which `Pick` makes something.
template <auto Pick>
class CKChannelWalk {
public:
    class Iterator {
    public:
        explicit Iterator(const CKMessageList* list) : list(list) { ++*this; }

        // The analyzer loses the end test that C++20 writes from `==`, and thinks an ended walk reads on.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
        decltype(auto) operator*() const { return *current; }
        bool operator==(std::default_sentinel_t) const { return !current; }

        Iterator& operator++()
        {
            current = {};
            while (!current && list && next < list->size())
                current = Pick((*list)[next++]);
            return *this;
        }

    private:
        const CKMessageList* list;
        size_t next = 0;
        std::invoke_result_t<decltype(Pick), const CKMessage&> current{};
    };

    explicit CKChannelWalk(std::string_view channel) : list(commandManager.GetMessages(channel)) {}

    Iterator begin() const { return Iterator(list); }
    std::default_sentinel_t end() const { return {}; }
    bool Any() const { return begin() != end(); }

private:
    const CKMessageList* list;
};

template <typename Record>
auto Records(std::string_view channel)
{
    return CKChannelWalk<&Record::Read>(channel);
}

inline const CKMessage* WholeMessage(const CKMessage& message)
{
    return &message;
}

inline auto Messages(std::string_view channel)
{
    return CKChannelWalk<&WholeMessage>(channel);
}

// A message without an argument, whose being there is all it says.
struct Signal {
    void Post() const { commandManager.Post(channel, std::string(command), {}, ttl); }
    bool Is(const CKMessage& message) const { return message.command == command; }
    // How many are on the bus now.
    int Count() const;
    bool Posted() const { return Count() > 0; }

    std::string_view channel;
    std::string_view command;
    int ttl;
};

// Builds a comma list: floats with six decimals, whatever the locale; whole numbers and bools as "%d".
class CKCommaList {
public:
    template <typename... Values>
    static std::string Of(const Values&... values)
    {
        CKCommaList list;
        list.text.reserve(kRoomPerNumber * (Count<Values>() + ...));
        (list.Add(values), ...);
        list.text.pop_back();
        return std::move(list.text);
    }

private:
    // A battle writes thousands of numbers a frame; most fit in this, so a list is allocated once.
    static constexpr size_t kRoomPerNumber = 12;

    template <typename Value>
    static constexpr size_t Count()
    {
        if constexpr (requires { Value::length(); })
            return Value::length();
        else
            return 1;
    }

    void Add(float value);
    void Add(int value);
    void Add(std::string_view value);

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Add(Enum value) { Add(static_cast<int>(value)); }

    template <int N, typename Number>
    void Add(const glm::vec<N, Number>& values)
    {
        for (int i = 0; i < N; ++i)
            Add(values[i]);
    }

    std::string text;
};

// The enumerator whose place in `names` holds the name.
template <typename Enum>
std::optional<Enum> EnumNamed(std::span<const std::string_view> names, std::string_view name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<Enum>(i);
    return std::nullopt;
}

template <typename Enum>
std::string NameOf(std::span<const std::string_view> names, Enum value)
{
    return std::string(names[static_cast<size_t>(value)]);
}
