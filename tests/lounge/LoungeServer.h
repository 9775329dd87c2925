#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <mutex>
#include <thread>

namespace corvan::test
{
/** A web server on the loopback address, for the lounge's requests. Each path has its canned reply. */
class LoungeServer
{
public:
    struct Reply
    {
        int status = 200;
        juce::MemoryBlock body;

        /** Sent as the length when not negative, whatever the body really is, to cut a reply short. */
        juce::int64 announcedLength = -1;

        /** Keeps the connection open without a word, until the server goes. */
        bool hangs = false;

        /** Before the reply is sent. */
        int delayMs = 0;
    };

    LoungeServer();
    ~LoungeServer();

    /** Ends in "/lounge_api/". */
    juce::String getBaseAddress() const;

    void setReply (const juce::String& path, Reply);
    void setReply (const juce::String& path, const juce::String& body)
    {
        setReply (path, { 200, { body.toRawUTF8(), body.getNumBytesAsUTF8() } });
    }

    /** How often the path was asked for, and the request line of the last request. */
    int countRequestsFor (const juce::String& path) const;
    juce::String getLastRequest() const;

private:
    void serve();
    void answer (int connection);
    int delayOf (const juce::String& path) const;

    int listener = -1, port = 0;
    std::atomic<bool> stopping { false };
    mutable std::mutex mutex;
    std::map<juce::String, Reply> replies;
    std::map<juce::String, int> requestCounts;
    juce::String lastRequest;
    std::vector<std::thread> connections;
    std::thread acceptor;
};
} // namespace corvan::test
