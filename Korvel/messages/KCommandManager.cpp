/*
 * Stores messages by channel and ages them, and parses comma-separated numbers. `Post` creates a
 * channel on first use; `Tick` empties lists but keeps the channels, so a list pointer from
 * `GetMessages` stays valid until `Clear`.
 */
#include "Korvel/messages/KCommandManager.h"

#include "Korvel/core/KLog.h"
#include "Korvel/core/KText.h"

CKNumbers::CKNumbers(std::string_view text)
{
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find(','));
        // Fields beyond the ninth are counted but not stored. A trailing comma adds no field: "1,"
        // counts one, "1,,2" three.
        if (Holds(count)) {
            floats[count] = ToFloat(field);
            ints[count] = ToInt(field);
        }
        ++count;
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
}

// 100 is the initial number of hash buckets, not of channels.
CKCommandManager::CKCommandManager() : channels(100) {}

CKCommandManager::~CKCommandManager()
{
    Log("exiting CKCommandManager...\n");
    Log("commands: {}\n", channels.size());
}

void CKCommandManager::Post(std::string_view channel, std::string command, std::string argument, int ttl)
{
    auto found = channels.find(channel);
    if (found == channels.end())
        found = channels.emplace(channel, CKMessageList()).first;
    found->second.emplace_back(std::move(command), std::move(argument), ttl);
}

const CKMessageList* CKCommandManager::GetMessages(std::string_view channel) const
{
    const auto found = channels.find(channel);
    return found == channels.end() ? nullptr : &found->second;
}

void CKCommandManager::Tick()
{
    for (auto& [name, messages] : channels) {
        // Erasing comes before ageing, so a lifetime of 1 survives this tick and goes at the next;
        // the other way round it would die with the zeros.
        std::erase_if(messages, [](const CKMessage& message) { return message.ttl <= 0; });
        for (CKMessage& message : messages)
            --message.ttl;
    }
}

void CKCommandManager::Split(std::string_view text, std::vector<std::string>& fields)
{
    for (const std::string& field : CKFields(text, ',', Quotes::Off))
        fields.push_back(field);
}
