#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** Someone in the lounge, and the program they came with. */
struct LoungeOnlineUser
{
    juce::String name, client;

    bool operator== (const LoungeOnlineUser&) const = default;
};

/** What was asked of the service on the user's behalf. */
struct LoungePresence
{
    juce::String account, userName, client;
};

struct LoungeUpload
{
    juce::File file;
    juce::String account, userName, title;
    int durationSeconds = 0;
};

struct LoungeUploadResult
{
    bool succeeded = false;
    juce::String message;
};

/** How presence and uploads reach the service. The worker's thread calls both. */
class LoungeExchange
{
public:
    virtual ~LoungeExchange() = default;

    /** Who else is in the room. */
    virtual juce::Array<LoungeOnlineUser> publishPresence (const LoungePresence&) = 0;

    virtual LoungeUploadResult upload (const LoungeUpload&) = 0;
};

/** The exchange while the service offers none: nobody else is online, and an upload fails, saying so. */
class UnavailableLoungeExchange : public LoungeExchange
{
public:
    juce::Array<LoungeOnlineUser> publishPresence (const LoungePresence&) override { return {}; }
    LoungeUploadResult upload (const LoungeUpload&) override;
};

/** Carries presence and uploads to the service on a thread of its own, so that the page never waits. One request of
    each kind waits at a time: a newer one replaces it. Message thread, unless stated.
*/
class LoungeWorker : private juce::Thread
{
public:
    using UploadCompletion = std::function<void (bool succeeded, const juce::String& message)>;

    explicit LoungeWorker (std::unique_ptr<LoungeExchange> = std::make_unique<UnavailableLoungeExchange>());

    /** Stops and joins the thread; a request it has not taken over is dropped unanswered. */
    ~LoungeWorker() override;

    void setUserName (const juce::String&);
    juce::String getUserName() const;

    void publishPresence (const LoungePresence&);

    /** The completion runs on the message thread, once. A newer upload replaces one that is still waiting, and the
        older completion is then never called.
    */
    void queueUpload (const LoungeUpload&, UploadCompletion);

    /** Any thread. A copy, for drawing. */
    juce::Array<LoungeOnlineUser> getOnlineUsers() const;

private:
    void run() override;

    const std::unique_ptr<LoungeExchange> exchange;
    juce::CriticalSection lock;
    juce::String userName;
    juce::Array<LoungeOnlineUser> onlineUsers;

    bool presencePending = false;
    LoungePresence presence;

    bool uploadPending = false;
    LoungeUpload pendingUpload;
    UploadCompletion uploadCompletion;
};
} // namespace corvan
