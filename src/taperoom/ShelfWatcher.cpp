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
        wake.wait (locked, [this] { return isEnding || isWatching; });

        if (isEnding)
            return;

        isAsked = false;
        const auto libraryFolder = folder;
        locked.unlock();

        const auto isEnded = [this]
        {
            const std::scoped_lock ending (lock);
            return isEnding;
        };

        auto listing = shelf.list (libraryFolder, isEnded);
        locked.lock();

        // Handed over even when it tells what the last one told: the page may have listed by itself meanwhile, and
        // seen a state that has gone again.
        if (listing.number != 0)
        {
            unhanded = std::move (listing);
            triggerAsyncUpdate();
        }

        wake.wait_for (locked, std::chrono::milliseconds (periodMs),
                       [this] { return isEnding || isAsked || ! isWatching; });
    }
}

void ShelfWatcher::handleAsyncUpdate()
{
    std::optional<ReelShelf::Listing> listing;

    {
        const std::scoped_lock locked (lock);
        listing.swap (unhanded);
    }

    if (listing.has_value() && onListed != nullptr)
        onListed (std::move (*listing));
}
} // namespace corvan
