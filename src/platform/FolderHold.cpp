#include "platform/FolderHold.h"

#include "platform/Descriptor.h"
#include "platform/FolderLock.h"

#include <juce_events/juce_events.h>

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvan
{
namespace
{
constexpr int patienceMs = 1000, retryMs = 50, keepingMs = 100, attempts = 3;
constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

struct Outcome
{
    FolderHold::Refusal refusal = FolderHold::Refusal::none;
    int error = 0;
};

Outcome unusable (int error)
{
    return { FolderHold::Refusal::unusable, error };
}

int failureOf (const char* call)
{
    return FolderHold::failureForTests != nullptr ? FolderHold::failureForTests (call) : 0;
}

int openIn (const Descriptor& folder, const char* name, int flags)
{
    if (const auto failure = failureOf ("open"))
    {
        errno = failure;
        return -1;
    }

    return openat (folder.get(), name, flags | openFlags, 0644);
}

bool tryLock (const Descriptor& file, int operation)
{
    if (const auto failure = failureOf ("lock"))
    {
        errno = failure;
        return false;
    }

    while (flock (file.get(), operation | LOCK_NB) != 0)
        if (errno != EINTR)
            return false;

    return true;
}

/** A file system may let a file be locked only through a descriptor that may write it; one that is immutable, or
    another account's, can be locked through one that reads it.
*/
Descriptor openExisting (const Descriptor& folder, const char* name, int extraFlags = 0)
{
    Descriptor file (openIn (folder, name, O_RDWR | extraFlags));

    if (file.isOpen() || (errno != EACCES && errno != EPERM && errno != EROFS))
        return file;

    return Descriptor (openIn (folder, name, O_RDONLY));
}

/** The tape room tells the folder's time as the reel's, which a hidden file of the program's should not move. */
template <typename Change>
auto keepingTimeOf (const Descriptor& folder, Change&& change)
{
    struct stat before
    {
    };

    const auto hadTime = fstat (folder.get(), &before) == 0;
    auto changed = change();

    if (hadTime)
    {
        const timespec times[] = { { 0, UTIME_OMIT }, before.st_mtim };
        futimens (folder.get(), times);
    }

    return changed;
}

/** Where the folder cannot take the file, nobody else can hold it there either. */
bool takesNoFile (int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR || error == ENOSPC
           || error == EDQUOT;
}

bool isSameFile (const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/** Without opening it: on some file systems closing any descriptor of a file lets go of every lock on it. */
bool lookAtName (const Descriptor& folder, struct stat& facts)
{
    return fstatat (folder.get(), FolderHold::fileName, &facts, AT_SYMLINK_NOFOLLOW) == 0;
}

/** A file of the folder's own in the place of one that other folders share through links, locked as that one was. */
Descriptor unshared (const Descriptor& folder, int operation)
{
    const auto aside = std::string (FolderHold::fileName) + "." + std::to_string (getpid());
    unlinkat (folder.get(), aside.c_str(), 0);

    return keepingTimeOf (folder,
                          [&]
                          {
                              Descriptor file (openIn (folder, aside.c_str(), O_RDWR | O_CREAT | O_EXCL));

                              if (file.isOpen() && tryLock (file, operation)
                                  && renameat (folder.get(), aside.c_str(), folder.get(), FolderHold::fileName) == 0)
                                  return file;

                              unlinkat (folder.get(), aside.c_str(), 0);
                              return Descriptor();
                          });
}

/** A sole hold that other copies keep from it only by reading is tried again, for a moment. */
FolderHold::Refusal refusalOfLocked (const Descriptor& file, int operation)
{
    if (operation == LOCK_SH || ! tryLock (file, LOCK_SH))
        return FolderHold::Refusal::heldAlone;

    flock (file.get(), LOCK_UN);
    return FolderHold::Refusal::inUse;
}

enum class Taken
{
    file,
    inThisRunOnly,
    nothing
};

/** Locks the file under its name in the folder, made first where it may be, and checks that the name still leads to
    it once it is locked.
*/
Outcome takeFile (const Descriptor& folder, int operation, bool mayCreate, Descriptor& taken, Taken& what)
{
    what = Taken::nothing;

    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        struct stat named
        {
        };

        const auto isNamed = lookAtName (folder, named);

        if (isNamed && ! S_ISREG (named.st_mode))
            return { FolderHold::Refusal::notPlain };

        if (! isNamed && errno != ENOENT)
            return unusable (errno);

        if (! isNamed && ! mayCreate)
            return {};

        auto file = isNamed ? openExisting (folder, FolderHold::fileName)
                            : keepingTimeOf (folder, [&]
                                             { return openExisting (folder, FolderHold::fileName, O_CREAT | O_EXCL); });

        if (! file.isOpen())
        {
            if (errno == ELOOP)
                return { FolderHold::Refusal::notPlain };

            if (errno == EEXIST || (isNamed && errno == ENOENT))
                continue;

            if (! isNamed && takesNoFile (errno))
            {
                what = Taken::inThisRunOnly;
                return {};
            }

            return unusable (errno);
        }

        struct stat opened
        {
        };

        if (fstat (file.get(), &opened) != 0 || ! S_ISREG (opened.st_mode))
            return { FolderHold::Refusal::notPlain };

        if (! tryLock (file, operation))
            return errno == EWOULDBLOCK ? Outcome { refusalOfLocked (file, operation) } : unusable (errno);

        // Another file may have taken the name meanwhile, whose lock is the one that counts.
        if (! lookAtName (folder, named) || ! isSameFile (named, opened))
            continue;

        if (opened.st_nlink > 1 && mayCreate)
            if (auto own = unshared (folder, operation); own.isOpen())
                file = std::move (own);

        taken = std::move (file);
        what = Taken::file;
        return {};
    }

    return unusable (EBUSY);
}

/** What this run holds of one folder. The system's lock belongs to the open file, which all the holds share. */
struct Entry
{
    /** The held folder, wherever it is moved to, or none while there is no folder. */
    Descriptor folder;

    /** None where the folder can take no file. */
    Descriptor file;

    bool isLocked = false;

    /** This run deletes the folder: its file is not made again as it goes. */
    bool isGoing = false;

    int lockedAs = LOCK_SH;
    int shared = 0, sole = 0;

    int operation() const noexcept { return sole > 0 ? LOCK_EX : LOCK_SH; }
};

/** Makes and locks the entry's file under its name again, where another copy has not taken it first. */
std::pair<Outcome, bool> takeAgain (Entry& entry, int operation)
{
    Descriptor taken;
    Taken what = Taken::nothing;
    const auto outcome = takeFile (entry.folder, operation, true, taken, what);
    const auto isTaken = outcome.refusal == FolderHold::Refusal::none && what == Taken::file;

    if (isTaken)
    {
        entry.file = std::move (taken);
        entry.isLocked = true;
        entry.lockedAs = operation;
    }

    return { outcome, isTaken };
}

/** Keeps the entry's lock, as its holds need it, on the file that the folder has under the hold's name. */
Outcome keep (Entry& entry, int operation)
{
    // A folder that could take no file, such as on a full disk, may take one by now: another copy would make it.
    if (! entry.file.isOpen())
    {
        if (! entry.folder.isOpen())
            return {};

        return takeAgain (entry, operation).first;
    }

    if (entry.isLocked && entry.lockedAs != operation)
    {
        if (! tryLock (entry.file, operation))
        {
            // Converting lets go of the old lock first, so that is taken again; the holds keep none if it fails.
            const auto error = errno;
            entry.isLocked = tryLock (entry.file, entry.lockedAs);
            return error == EWOULDBLOCK ? Outcome { refusalOfLocked (entry.file, operation) } : unusable (error);
        }

        entry.lockedAs = operation;
    }

    if (! entry.isLocked)
    {
        if (! tryLock (entry.file, operation))
            return errno == EWOULDBLOCK ? Outcome { refusalOfLocked (entry.file, operation) } : unusable (errno);

        entry.isLocked = true;
        entry.lockedAs = operation;
    }

    struct stat named
    {
    }, locked {};

    if (lookAtName (entry.folder, named) && fstat (entry.file.get(), &locked) == 0 && isSameFile (named, locked))
    {
        if (named.st_nlink > 1)
            if (auto own = unshared (entry.folder, operation); own.isOpen())
                entry.file = std::move (own);

        return {};
    }

    const auto [outcome, isTaken] = takeAgain (entry, operation);
    return isTaken || outcome.refusal != FolderHold::Refusal::none ? outcome : unusable (ENOENT);
}

FolderHold::Key identityOf (const std::string& path)
{
    struct stat facts
    {
    };

    if (stat (path.c_str(), &facts) != 0 || ! S_ISDIR (facts.st_mode))
        return { path };

    return { {}, facts.st_dev, facts.st_ino };
}

struct Registry
{
    std::mutex lock;
    std::map<FolderHold::Key, Entry> byKey;

    static Registry& get()
    {
        static Registry registry;
        return registry;
    }

    /** Under the lock. A file that somebody removes or replaces is made and locked again before another copy can
        take the folder, as nearly as may be.
    */
    void startKeeping()
    {
        if (! keeper.joinable())
            keeper = std::thread ([this] { keepAll(); });
        else
            woken.notify_all();
    }

    ~Registry()
    {
        {
            const std::scoped_lock locked (lock);
            isEnding = true;
        }

        woken.notify_all();

        if (keeper.joinable())
            keeper.join();
    }

private:
    void keepAll()
    {
        std::unique_lock locked (lock);

        while (! isEnding)
        {
            // It sleeps while nothing is held, so that a program with no reel open is not woken for it.
            if (byKey.empty())
                woken.wait (locked, [this] { return isEnding || ! byKey.empty(); });
            else if (! woken.wait_for (locked, std::chrono::milliseconds (keepingMs), [this] { return isEnding; }))
                for (auto& [key, entry] : byKey)
                    if (! entry.isGoing)
                        std::ignore = keep (entry, entry.operation());
        }
    }

    std::condition_variable woken;
    std::thread keeper;
    bool isEnding = false;
};
} // namespace

FolderHold::FolderHold (const juce::File& folder, Use useToMake, bool mayCreate)
    : path (resolvedPathOf (folder)),
      use (useToMake)
{
    // The window would not answer meanwhile.
    const auto mayWait = ! juce::MessageManager::existsAndIsCurrentThread();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (patienceMs);

    while ((refusal = take (mayCreate)) == Refusal::inUse && mayWait && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (retryMs));
}

FolderHold::Refusal FolderHold::take (bool mayCreate)
{
    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);

    // A folder is known as itself, which goes with it when it moves and tells it from another put in its place.
    key = identityOf (path);
    error = 0;
    const auto operation = use == Use::sole ? LOCK_EX : LOCK_SH;

    if (const auto held = registry.byKey.find (key); held != registry.byKey.end())
    {
        auto& entry = held->second;
        const auto kept = keep (entry, entry.sole > 0 ? LOCK_EX : operation);

        if (kept.refusal != Refusal::none)
        {
            error = kept.error;
            return kept.refusal;
        }

        ++(use == Use::sole ? entry.sole : entry.shared);
        isRegistered = true;
        return Refusal::none;
    }

    Entry entry;

    if (const auto failure = failureOf ("open folder"))
        errno = failure;
    else
        entry.folder = Descriptor (open (path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    // Only where there is no folder is there nothing to hold; one that cannot be opened is no pass.
    if (! entry.folder.isOpen() && errno != ENOENT && errno != ENOTDIR)
    {
        error = errno;
        return Refusal::unusable;
    }

    if (entry.folder.isOpen())
    {
        auto what = Taken::nothing;
        const auto taken = takeFile (entry.folder, operation, mayCreate, entry.file, what);

        if (taken.refusal != Refusal::none)
        {
            error = taken.error;
            return taken.refusal;
        }

        if (what == Taken::nothing)
            return Refusal::none;

        entry.isLocked = what == Taken::file;
        entry.lockedAs = operation;
    }

    const auto hasFolder = entry.folder.isOpen();
    auto& registered = registry.byKey[key] = std::move (entry);
    ++(use == Use::sole ? registered.sole : registered.shared);
    isRegistered = true;

    if (hasFolder)
        registry.startKeeping();

    return Refusal::none;
}

FolderHold::Refusal FolderHold::check (int* errorNumber) const
{
    if (errorNumber != nullptr)
        *errorNumber = error;

    if (refusal != Refusal::none || ! isRegistered)
        return refusal;

    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);

    if (identityOf (path) != key)
        return Refusal::elsewhere;

    auto& entry = registry.byKey.find (key)->second;
    const auto kept = keep (entry, entry.operation());

    if (errorNumber != nullptr)
        *errorNumber = kept.error;

    return kept.refusal;
}

bool FolderHold::follow (const juce::File& newPlace)
{
    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);
    const auto newPath = resolvedPathOf (newPlace);

    if (! isRegistered || identityOf (newPath) != key)
        return false;

    path = newPath;
    return true;
}

FolderHold::~FolderHold()
{
    if (! isRegistered)
        return;

    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);
    const auto found = registry.byKey.find (key);
    auto& entry = found->second;
    --(use == Use::sole ? entry.sole : entry.shared);

    if (entry.sole + entry.shared > 0)
    {
        // The system lets go of the sole lock before it grants the shared one, so another copy may come between; the
        // keeper then takes it again, or the next check refuses.
        if (entry.sole == 0 && entry.isLocked && entry.lockedAs == LOCK_EX)
        {
            entry.isLocked = tryLock (entry.file, LOCK_SH);
            entry.lockedAs = LOCK_SH;
        }

        return;
    }

    // Closed before another thread of this run can look for it, or that thread would find it locked by somebody.
    registry.byKey.erase (found);
}
void FolderHold::letGo()
{
    if (! isRegistered)
        return;

    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);
    registry.byKey.find (key)->second.isGoing = true;
}
bool FolderHold::isDeleted() const
{
    if (! isRegistered)
        return false;

    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);
    const auto& folder = registry.byKey.find (key)->second.folder;

    struct stat facts
    {
    };

    return folder.isOpen() && fstat (folder.get(), &facts) == 0 && facts.st_nlink == 0;
}
} // namespace corvan
