/*
 * Checks that the first SingleInstance to claim is granted, and that later ones hand their command
 * line over to it. Delivery goes through the message loop, so the test has to run messages before
 * it looks at what was heard.
 */
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

namespace corvan::test
{
using Claim = SingleInstance::Claim;

TEST (SingleInstance, HandsLaterLaunchesToTheFirstHoweverLongTheHomePath)
{
    // The folder name alone has 160 characters, more than the 108 bytes that Linux allows for the
    // address of a Unix socket.
    setenv ("HOME", scratchFile (juce::String::repeatedString ("long", 40)).getFullPathName().toRawUTF8(), 1);

    juce::StringArray heard;
    SingleInstance first ([&] (const juce::String& commandLine) { heard.add (commandLine); });
    ASSERT_EQ (first.claim ("its own"), Claim::granted);

    // Quotes, a space and an accented letter must arrive unchanged, and a launch with an empty
    // command line must be reported too.
    const juce::StringArray launches { juce::String::fromUTF8 ("\"/Caf\xc3\xa9 Take.reel\""), "" };

    for (const auto& commandLine : launches)
        EXPECT_EQ (SingleInstance (nullptr).claim (commandLine), Claim::handedOver);

    ASSERT_TRUE (runMessagesUntil ([&] { return heard.size() == 2; }));
    EXPECT_EQ (heard, launches);
}

TEST (SingleInstance, IsNotLockedOutByWhatAnEarlierRunLeft)
{
    // This instance is a temporary and is gone after the statement. The plain file made next takes
    // the socket's name, as a leftover that the new claim must get past.
    ASSERT_EQ (SingleInstance (nullptr).claim ({}), Claim::granted);
    ASSERT_TRUE (settingsFolder().getChildFile ("instance.socket").create());

    SingleInstance next ([] (const juce::String&) {});
    EXPECT_EQ (next.claim ({}), Claim::granted);
    EXPECT_EQ (SingleInstance (nullptr).claim ({}), Claim::handedOver);
}
} // namespace corvan::test
