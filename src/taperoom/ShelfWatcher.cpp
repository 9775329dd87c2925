/*
 * One thread loops in run(), sleeping on `wake` until it is asked, told to watch or ended. A
 * listing goes into `unhanded` under the lock, and an async update carries it to onListed on the
 * message thread.
 */
#include "taperoom/ShelfWatcher.h"

namespace corvan
{
ShelfWatcher::ShelfWatcher (ReelShelf& shelfToList) : shelf (shelfToList), thread ([this] { run(); }) {}

ShelfWatcher::~ShelfWatcher()
{
    {
        const std::scoped_lock locked (lock);
        isEnding = true;
    }

    // The thread is joined before the update is cancelled, since until it ends it could trigger
    // another.
    wake.notify_all();
    thread.join();
    cancelPendingUpdate();
}

void ShelfWatcher::watch (const juce::File& libraryFolder)
{
    {
        const std::scoped_lock locked (lock);
        folder = libraryFolder;
        isWatching = isAsked = true;
    }

    wake.notify_all();
}

std::uint64_t ShelfWatcher::ask (const juce::File& libraryFolder)
{
    std::uint64_t number = 0;

    {
        const std::scoped_lock locked (lock);
        folder = libraryFolder;
        isAsked = true;
        number = ++numAsks;
    }

    wake.notify_all();
    return number;
}

// Wakes nobody: a listing under way is still handed over, and an ask made earlier still gets its
// listing.
void ShelfWatcher::stop()
{
    const std::scoped_lock locked (lock);
    isWatching = false;
}

void ShelfWatcher::run()
{
    std::unique_lock locked (lock);

    while (true)
    {
        wake.wait (locked, [this] { return isEnding || isWatching || isAsked; });

        if (isEnding)
            return;

        isAsked = false;
        const auto libraryFolder = folder;
        // Copied as the listing begins, so an ask made during it is not counted as answered and
        // causes another round.
        const auto answeredAsk = numAsks;
        // isEnded() takes the same lock from within list(), so holding it here would deadlock.
        locked.unlock();

        const auto isEnded = [this]
        {
            const std::scoped_lock ending (lock);
            return isEnding;
        };

        auto listing = shelf.list (libraryFolder, isEnded);
        locked.lock();

        // Handed over even when it tells what the last one told, since it answers the asks made before it began.
        if (listing.number != 0)
        {
            unhanded = Unhanded { std::move (listing), answeredAsk };
            triggerAsyncUpdate();
        }

        wake.wait_for (locked, std::chrono::milliseconds (periodMs),
                       [this] { return isEnding || isAsked || ! isWatching; });
    }
}

void ShelfWatcher::handleAsyncUpdate()
{
    std::optional<Unhanded> handed;

    {
        const std::scoped_lock locked (lock);
        handed.swap (unhanded);
    }

    // Called with the lock released, so that onListed may call ask() or watch().
    if (handed.has_value() && onListed != nullptr)
        onListed (std::move (handed->listing), handed->answeredAsk);
}
} // namespace corvan
