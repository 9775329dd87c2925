/*
 * Fetches a short text file once on a thread of its own and, if the first line names another
 * version, turns the remaining lines into a notice. `run` stores the notice before it triggers the
 * update, and `handleAsyncUpdate` reads it afterwards on the message thread, so `notes` needs no
 * lock.
 */
#include "app/shell/UpdateCheck.h"

namespace corvan
{
namespace
{
constexpr int longestVersion = 9, maxReplyBytes = 16 << 10, timeoutMs = 10000;

juce::URL versionFileOn (const juce::String& host)
{
    const juce::String now (juce::Time::getMillisecondCounter());
    return juce::URL (host).getChildURL ("version.txt").withParameter ("nocache", now);
}
} // namespace

std::optional<juce::String> releaseNotesIn (const juce::String& reply, const juce::String& ownVersion)
{
    auto lines = juce::StringArray::fromLines (reply);
    lines.trim();
    lines.removeEmptyStrings();

    // A first line of more than nine characters, such as the start of an HTML page, is not taken
    // for a version.
    if (lines.isEmpty() || lines[0].length() > longestVersion || lines[0] == ownVersion)
        return {};

    const auto notes = lines.size() > 1 ? lines.joinIntoString ("\n", 1) : "Bug fixes and performance improvements.";
    return "New in this version:\n\n" + notes;
}

UpdateCheck::UpdateCheck (const juce::String& host, std::function<void (const juce::String&)> onUpdateFound)
    : Thread ("Update check"),
      onFound (std::move (onUpdateFound)),
      stream (versionFileOn (host), false)
{
    startThread();
}

UpdateCheck::~UpdateCheck()
{
    // The order matters: cancelling ends a blocked transfer, the wait has no time limit, and only
    // after the thread has ended can no further update be triggered.
    stream.cancel();
    stopThread (-1);
    cancelPendingUpdate();
}

void UpdateCheck::run()
{
    if (const auto found = releaseNotesIn (fetch(), CORVAN_VERSION))
    {
        notes = *found;
        triggerAsyncUpdate();
    }
}

void UpdateCheck::handleAsyncUpdate()
{
    onFound (notes);
}

juce::String UpdateCheck::fetch()
{
    constexpr int httpOk = 200;

    if (! stream.withConnectionTimeout (timeoutMs).connect (nullptr) || stream.getStatusCode() != httpOk)
        return {};

    juce::MemoryBlock reply;
    stream.readIntoMemoryBlock (reply, maxReplyBytes);
    return juce::String::createStringFromData (reply.getData(), (int) reply.getSize());
}
} // namespace corvan
