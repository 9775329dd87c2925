#pragma once

#include "reels/ReelShelf.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <thread>

namespace corvan
{
/** Lists the library on a thread of its own while it watches: at once, and then every second, so that a reel that
    another copy of the program opens, leaves or loses by a crash is told within a couple of seconds. A listing can
    also be asked for at once, watching or not. The message thread gets the cards of every listing, and tells for
    itself whether they differ from those it shows.

    Message thread, but for the listing itself.
*/
class ShelfWatcher : private juce::AsyncUpdater
{
public:
    explicit ShelfWatcher (ReelShelf&);
    ~ShelfWatcher() override;

    /** Called on the message thread, with the number of the last ask that the listing answers: one that began after
        it was asked for.
    */
    std::function<void (ReelShelf::Listing, std::uint64_t answeredAsk)> onListed;

    /** Lists the folder once, as soon as the listing under way has ended, and returns the number of this ask. */
    std::uint64_t ask (const juce::File& libraryFolder);

    /** Lists the folder from now on, and at once. */
    void watch (const juce::File& libraryFolder);

    /** Lists nothing more until watch() is called again. */
    void stop();

    static constexpr int periodMs = 1000;

private:
    void run();
    void handleAsyncUpdate() override;

    ReelShelf& shelf;

    std::mutex lock;
    std::condition_variable wake;
    juce::File folder;
    bool isWatching = false, isAsked = false, isEnding = false;
    std::uint64_t numAsks = 0;

    struct Unhanded
    {
        ReelShelf::Listing listing;
        std::uint64_t answeredAsk = 0;
    };

    std::optional<Unhanded> unhanded;

    std::thread thread;
};
} // namespace corvan
