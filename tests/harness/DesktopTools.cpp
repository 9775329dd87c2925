#include "harness/DesktopTools.h"

#include "harness/Messages.h"
#include "platform/ChildProcesses.h"

namespace corvan::test
{
juce::String runTool (const juce::String& name, const juce::StringArray& arguments)
{
    auto command = arguments;
    command.insert (0, name);
    return runProcess (juce::File ("/usr/bin/env"), command).output;
}

juce::StringArray stackedWindows()
{
    const auto listed =
        runTool ("xprop", { "-root", "_NET_CLIENT_LIST_STACKING" }).fromFirstOccurrenceOf ("#", false, false);
    return juce::StringArray::fromTokens (listed.removeCharacters (","), false);
}

juce::String idOfWindow (const juce::Component& window)
{
    const auto* peer = window.getPeer();
    return peer != nullptr ? "0x" + juce::String::toHexString ((juce::pointer_sized_int) peer->getNativeHandle()) : "";
}

bool bringToFront (juce::TopLevelWindow& window)
{
    constexpr juce::uint32 askEveryMs = 250;
    auto askedAt = juce::Time::getMillisecondCounter() - askEveryMs;

    return runMessagesUntil (
        [&]
        {
            if (window.isActiveWindow())
                return true;

            if (juce::Time::getMillisecondCounter() - askedAt >= askEveryMs)
            {
                window.toFront (true);
                askedAt = juce::Time::getMillisecondCounter();
            }

            return false;
        });
}
} // namespace corvan::test
