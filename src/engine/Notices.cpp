/*
 * Queues work for the message thread, and drops it there if the Notices that queued it has died
 * before its turn comes.
 */
#include "engine/Notices.h"

namespace corvan
{
void Notices::show (const juce::String& title, const juce::String& text)
{
    post ([this, title, text] { juce::NullCheckedInvocation::invoke (onNotice, title, text); });
}

void Notices::post (std::function<void()> work)
{
    juce::MessageManager::callAsync (
        [alive = std::weak_ptr (lifetime), work = std::move (work)]
        {
            if (! alive.expired())
                work();
        });
}
} // namespace corvan
