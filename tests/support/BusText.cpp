/*
 * Flattens each message on a channel to one string; an empty argument leaves the trailing space.
 */
#include "tests/support/BusText.h"

#include "Korvel/messages/KRecord.h"

std::vector<std::string> BusText(std::string_view channel)
{
    std::vector<std::string> texts;
    for (const CKMessage& message : Messages(channel))
        texts.push_back(message.command + " " + message.argument);
    return texts;
}
