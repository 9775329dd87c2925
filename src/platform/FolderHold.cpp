#include "platform/FolderHold.h"

#include "platform/FolderLock.h"
#include "platform/OpenFolder.h"

#include <juce_events/juce_events.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace corvan
{
namespace
{
constexpr int patienceMs = 1000, retryMs = 50;

int failureOf (const char* call)
{
    const auto failure = FolderHold::failureForTests.load();
    return failure != nullptr ? failure (call) : 0;
}

/** It never waits. */
bool tryLock (int descriptor, int operation)
{
    if (const auto failure = failureOf ("lock"))
    {
        errno = failure;
        return false;
    }

    while (flock (descriptor, operation | LOCK_NB) != 0)
        if (errno != EINTR)
            return false;

    return true;
}

/** What this run holds of one folder. The system's lock belongs to the open folder, which all its holds share. */
struct Entry
{
    OpenFolder folder;
    int sole = 0, shared = 0, locks = 0;

    /** LOCK_EX, LOCK_SH, or 0 where it has none, such as when growing from shared to sole lost it to another copy. */
    int lockedAs = 0;

    /** A thread asks the system about its lock, without the registry's lock; the others wait until it has done. */
    bool isBusy = false;

    /** A FolderLock waits for another program to let the folder go, which no hold is kept waiting for. */
    bool isWaiting = false;

    int users() const noexcept { return sole + shared + locks; }

    bool serves (FolderHold::Use use) const noexcept
    {
        return lockedAs == LOCK_EX || (lockedAs == LOCK_SH && use == FolderHold::Use::shared);
    }
};

/** The busy entry's thread, alone. */
FolderHold::Refusal lock (Entry& entry, int operation, int& error)
{
    const auto descriptor = entry.folder.get();

    if (tryLock (descriptor, operation))
    {
        entry.lockedAs = operation;
        return FolderHold::Refusal::none;
    }

    const auto failure = errno;

    // Growing from shared lets go of the shared lock first, which is taken again at once: nobody else holds the folder
    // alone while other copies read it.
    if (entry.lockedAs == LOCK_SH)
        entry.lockedAs = tryLock (descriptor, LOCK_SH) ? LOCK_SH : 0;

    if (failure != EWOULDBLOCK)
    {
        error = failure;
        return FolderHold::Refusal::unusable;
    }

    // Readers keep out only a sole hold, and only for a while.
    if (operation == LOCK_EX && entry.lockedAs == LOCK_SH)
        return FolderHold::Refusal::inUse;

    if (operation == LOCK_EX && entry.lockedAs == 0 && entry.shared == 0 && tryLock (descriptor, LOCK_SH))
    {
        flock (descriptor, LOCK_UN);
        return FolderHold::Refusal::inUse;
    }

    return FolderHold::Refusal::heldAlone;
}

std::optional<FolderHold::Key> identityAt (const std::string& path)
{
    struct stat facts
    {
    };

    if (stat (path.c_str(), &facts) != 0 || ! S_ISDIR (facts.st_mode))
        return std::nullopt;

    return FolderHold::Key { facts.st_dev, facts.st_ino };
}

/** No file-system call is made under its lock, so that a slow folder keeps waiting only who asks for that folder. */
struct Registry
{
    std::mutex lock;
    std::condition_variable idle;
    std::map<FolderHold::Key, Entry> byKey;

    static Registry& get()
    {
        static Registry registry;
        return registry;
    }

    /** Under the lock, which it may let go of meanwhile. */
    std::map<FolderHold::Key, Entry>::iterator findIdle (std::unique_lock<std::mutex>& locked,
                                                         const FolderHold::Key& key)
    {
        idle.wait (locked,
                   [&]
                   {
                       const auto found = byKey.find (key);
                       return found == byKey.end() || ! found->second.isBusy;
                   });

        return byKey.find (key);
    }

    /** Under the lock: lets go of it while `ask` calls the system about the entry. */
    template <typename Ask>
    auto whileBusy (std::unique_lock<std::mutex>& locked, Entry& entry, Ask&& ask)
    {
        entry.isBusy = true;
        locked.unlock();
        auto answer = ask();
        locked.lock();
        entry.isBusy = false;
        idle.notify_all();
        return answer;
    }

    /** Under the lock, for an idle entry that somebody has stopped using: keeps of its lock what the others need. */
    void letGo (std::unique_lock<std::mutex>& locked, std::map<FolderHold::Key, Entry>::iterator place)
    {
        auto& entry = place->second;

        if (entry.users() == 0)
        {
            // Closed before another thread of this run may open it afresh, which would find it locked by somebody.
            whileBusy (locked, entry, [&] { return std::exchange (entry.folder, {}).isOpen(); });
            byKey.erase (place);
        }
        else if (entry.sole == 0 && entry.locks == 0 && entry.lockedAs == LOCK_EX)
        {
            // Nobody else can hold the folder meanwhile, so nothing comes between the sole lock and the shared one.
            whileBusy (locked, entry,
                       [&] { return entry.lockedAs = tryLock (entry.folder.get(), LOCK_SH) ? LOCK_SH : 0; });
        }
    }
};
} // namespace

FolderHold::FolderHold (const juce::File& folder, Use useToMake) : path (resolvedPathOf (folder)), use (useToMake)
{
    // The window would not answer meanwhile.
    const auto mayWait = ! juce::MessageManager::existsAndIsCurrentThread();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (patienceMs);

    while ((refusal = take()) == Refusal::inUse && mayWait && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (retryMs));
}

FolderHold::Refusal FolderHold::take()
{
    error = failureOf ("open");
    OpenFolder opened = error == 0 ? OpenFolder (juce::File (path)) : OpenFolder();
    error = opened.isOpen() ? 0 : (error != 0 ? error : opened.getError());

    // Only where there is no folder is there nothing to hold; one that cannot be opened is no pass.
    if (! opened.isOpen())
        return error == ENOENT || error == ENOTDIR ? Refusal::none : Refusal::unusable;

    const auto identity = opened.identity();

    if (! identity)
    {
        error = errno;
        return Refusal::unusable;
    }

    // A folder is known as itself, which goes with it when it moves and tells it from another put in its place.
    const Key found { identity->device, identity->inode };
    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    auto place = registry.findIdle (locked, found);

    if (place == registry.byKey.end())
        place = registry.byKey.emplace (found, Entry { .folder = std::move (opened) }).first;

    auto& entry = place->second;
    auto outcome = entry.isWaiting ? Refusal::inUse : Refusal::none;

    if (outcome == Refusal::none && ! entry.serves (use))
        outcome = registry.whileBusy (locked, entry,
                                      [&] { return lock (entry, use == Use::sole ? LOCK_EX : LOCK_SH, error); });

    if (outcome != Refusal::none)
    {
        registry.letGo (locked, place);
        return outcome;
    }

    ++(use == Use::sole ? entry.sole : entry.shared);
    key = found;
    descriptor = entry.folder.get();
    return outcome;
}

FolderHold::~FolderHold()
{
    if (! key)
        return;

    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    const auto place = registry.findIdle (locked, *key);
    --(use == Use::sole ? place->second.sole : place->second.shared);
    registry.letGo (locked, place);
}

FolderHold::Refusal FolderHold::check() const
{
    if (refusal != Refusal::none)
        return refusal;

    const auto now = identityAt (path);

    if (now != key)
        return Refusal::elsewhere;

    if (! key)
        return Refusal::none;

    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    return registry.findIdle (locked, *key)->second.serves (use) ? Refusal::none : Refusal::heldAlone;
}

bool FolderHold::follow (const juce::File& newPlace)
{
    const auto newPath = resolvedPathOf (newPlace);

    if (! key || identityAt (newPath) != key)
        return false;

    path = newPath;
    return true;
}

std::optional<FolderHold::Key> FolderHold::lockAlone (const std::string& path)
{
    OpenFolder opened { juce::File (path) };
    const auto identity = opened.identity();

    if (! identity)
        return std::nullopt;

    const Key found { identity->device, identity->inode };
    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    registry.idle.wait (locked,
                        [&]
                        {
                            const auto place = registry.byKey.find (found);
                            return place == registry.byKey.end() || ! (place->second.isBusy || place->second.isWaiting);
                        });

    auto place = registry.byKey.find (found);

    if (place == registry.byKey.end())
        place = registry.byKey.emplace (found, Entry { .folder = std::move (opened) }).first;

    auto& entry = place->second;
    ++entry.locks;

    // A folder that this run holds alone is kept from the others already; one that it reads, the others only read.
    if (entry.lockedAs != 0)
        return found;

    entry.isWaiting = true;
    locked.unlock();
    auto isLocked = false;

    while (! (isLocked = flock (entry.folder.get(), LOCK_EX) == 0) && errno == EINTR)
    {
    }

    locked.lock();
    entry.isWaiting = false;
    entry.lockedAs = isLocked ? LOCK_EX : 0;
    registry.idle.notify_all();
    return found;
}

void FolderHold::letGoAlone (const Key& held)
{
    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    const auto place = registry.findIdle (locked, held);
    --place->second.locks;
    registry.letGo (locked, place);
}
} // namespace corvan
