/*
 * Checks how a server's reply becomes release notes, first on plain strings and then over a local
 * socket. The fixture plays the server on a free port, and the order is fixed: it listens, a check
 * is made with its address, and the connection is then accepted. Notes reach the callback by way
 * of the message loop.
 */
#include "app/shell/UpdateCheck.h"

#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
TEST (UpdateCheck, AnyOtherShortVersionIsAnUpdate)
{
    const juce::String heading = "New in this version:\n\n";

    for (const auto* reply : { "", "3.0.4\nNotes", "<!DOCTYPE html>\n<html>" })
        EXPECT_FALSE (releaseNotesIn (reply, "3.0.4")) << reply;

    EXPECT_EQ (releaseNotesIn ("2.9\n", "3.0.4"), heading + "Bug fixes and performance improvements.");
    // Lines are trimmed and empty ones dropped, even before the version.
    EXPECT_EQ (releaseNotesIn ("\n 3.0.5 \r\n  One \r\n\r\nTwo\n", "3.0.4"), heading + "One\nTwo");
}

class UpdateService : public testing::Test
{
protected:
    UpdateService() { EXPECT_TRUE (listener.createListener (0, "127.0.0.1")); }

    juce::String host() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }

    juce::String acceptRequest()
    {
        client.reset (listener.waitForNextConnection());
        client->waitUntilReady (true, -1);

        // The last byte is never read into, so its zero ends the string.
        std::array<char, 1024> request {};
        client->read (request.data(), (int) request.size() - 1, false);
        return request.data();
    }

    juce::StreamingSocket listener;
    std::unique_ptr<juce::StreamingSocket> client;
};

TEST_F (UpdateService, AReplyThatNeverEndsIsCutShort)
{
    juce::String notes;
    const UpdateCheck check (host(), [&] (const juce::String& found) { notes = found; });
    EXPECT_TRUE (acceptRequest().startsWith ("GET /version.txt?nocache="));

    // 5000 lines of 7 characters make 35,000, well over the length allowed below.
    const auto reply = "HTTP/1.1 200 OK\r\n\r\n9.0\n" + juce::String::repeatedString ("Faster\n", 5000);
    client->write (reply.toRawUTF8(), reply.length());

    ASSERT_TRUE (runMessagesUntil ([&] { return notes.isNotEmpty(); }));
    EXPECT_LT (notes.length(), 20000);
}

TEST_F (UpdateService, ASilentServerDoesNotKeepTheProgramFromEnding)
{
    {
        // The check is destroyed at the end of this scope with its request unanswered; a late
        // callback would fail in runPendingMessages.
        const UpdateCheck check (host(), [] (const juce::String&) { ADD_FAILURE(); });
        acceptRequest();
    }

    runPendingMessages();
}
} // namespace
} // namespace corvan::test
