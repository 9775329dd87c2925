/*
 * Runs presence and upload requests on one background thread, so that callers only fill a slot and
 * return. A slot is a value with a pending flag, written under the lock; run() empties both slots
 * under the same lock and then calls the exchange without it. The user list goes back into a
 * locked member, and an upload's result is posted to the message thread.
 */
#include "lounge/LoungeWorker.h"

namespace corvan
{
namespace
{
constexpr int stopWaitMs = 2000, idleWaitMs = 1000;
} // namespace

LoungeUploadResult UnavailableLoungeExchange::upload (const LoungeUpload&)
{
    return { false, "Uploading to the lounge is not available in this version of Corvan." };
}

LoungeWorker::LoungeWorker (std::unique_ptr<LoungeExchange> exchangeToUse)
    : juce::Thread ("Lounge Worker"),
      exchange (std::move (exchangeToUse))
{
    startThread();
}

LoungeWorker::~LoungeWorker()
{
    // The flag is set before the wake-up, so that a thread roused from its idle wait finds it and
    // leaves the loop.
    signalThreadShouldExit();
    notify();

    // Joined, not killed: a thread ended by force could leave the exchange half-way through its request.
    while (! waitForThreadToExit (stopWaitMs))
        signalThreadShouldExit();
}

void LoungeWorker::setUserName (const juce::String& name)
{
    const juce::ScopedLock held (lock);
    userName = name;
}

juce::String LoungeWorker::getUserName() const
{
    const juce::ScopedLock held (lock);
    return userName;
}

void LoungeWorker::publishPresence (const LoungePresence& identity)
{
    {
        const juce::ScopedLock held (lock);
        presence = identity;
        presencePending = true;
    }

    notify();
}

void LoungeWorker::queueUpload (const LoungeUpload& upload, UploadCompletion completion)
{
    {
        const juce::ScopedLock held (lock);
        pendingUpload = upload;
        uploadCompletion = std::move (completion);
        uploadPending = true;
    }

    notify();
}

juce::Array<LoungeOnlineUser> LoungeWorker::getOnlineUsers() const
{
    const juce::ScopedLock held (lock);
    return onlineUsers;
}

void LoungeWorker::run()
{
    while (! threadShouldExit())
    {
        std::optional<LoungePresence> presenceToSend;
        std::optional<LoungeUpload> uploadToSend;
        UploadCompletion completion;

        {
            const juce::ScopedLock held (lock);

            // Clearing the flag in the same locked step as the copy loses nothing: a request made
            // during the calls below sets it again for the next pass.
            if (std::exchange (presencePending, false))
                presenceToSend = presence;

            if (std::exchange (uploadPending, false))
            {
                uploadToSend = pendingUpload;
                completion = std::exchange (uploadCompletion, nullptr);
            }
        }

        if (presenceToSend)
        {
            auto users = exchange->publishPresence (*presenceToSend);
            const juce::ScopedLock held (lock);
            onlineUsers = std::move (users);
        }

        if (uploadToSend && ! threadShouldExit())
        {
            const auto result = exchange->upload (*uploadToSend);

            // The lambda holds copies, since the worker may be gone by the time it runs.
            if (completion)
                juce::MessageManager::callAsync ([completion, result]
                                                 { completion (result.succeeded, result.message); });
        }

        // After any work the loop looks again at once; otherwise notify() cuts the wait short.
        if (! presenceToSend && ! uploadToSend)
            wait (idleWaitMs);
    }
}
} // namespace corvan
