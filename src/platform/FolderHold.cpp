#include "platform/FolderHold.h"

#include "platform/Descriptor.h"
#include "platform/FolderLock.h"
#include "platform/PlainFiles.h"

#include <cerrno>
#include <fcntl.h>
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
constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

/** What this run holds of one folder. The system's lock belongs to the open file, which all the holds share. */
struct Entry
{
    Descriptor file;
    bool isLocked = false;
    int shared = 0, sole = 0;
};

struct Registry
{
    std::mutex lock;
    std::map<FolderHold::Key, Entry> byKey;

    static Registry& get()
    {
        static Registry registry;
        return registry;
    }
};

bool tryLock (const Descriptor& file, int operation)
{
    while (flock (file.get(), operation | LOCK_NB) != 0)
        if (errno != EINTR)
            return false;

    return true;
}

/** A file system may let a file be locked only through a descriptor that may write it. */
Descriptor openExisting (const std::string& path, int extraFlags = 0)
{
    Descriptor file (open (path.c_str(), O_RDWR | openFlags | extraFlags, 0644));
    return file.isOpen() || errno != EACCES ? std::move (file) : Descriptor (open (path.c_str(), O_RDONLY | openFlags));
}

/** The tape room tells the folder's time as the reel's, which a hidden file of the program's should not move. */
Descriptor createBeside (const std::string& folder, const std::string& path)
{
    struct stat before
    {
    };

    const auto hadTime = stat (folder.c_str(), &before) == 0;
    Descriptor file = openExisting (path, O_CREAT | O_EXCL);

    if (! file.isOpen())
        return errno == EEXIST ? openExisting (path) : Descriptor();

    if (hadTime)
    {
        const timespec times[] = { { 0, UTIME_OMIT }, before.st_mtim };
        utimensat (AT_FDCWD, folder.c_str(), times, 0);
    }

    return file;
}

std::string holdFileIn (const std::string& folder)
{
    return folder + "/" + FolderHold::fileName;
}

enum class Found
{
    file,
    none,
    notPlain
};

/** Without opening it: on some file systems closing any descriptor of a file lets go of every lock on it. */
Found lookAtHoldFile (const std::string& folder, FolderHold::Key& key)
{
    struct stat facts
    {
    };

    if (lstat (holdFileIn (folder).c_str(), &facts) != 0)
        return Found::none;

    key = { {}, facts.st_dev, facts.st_ino };
    return S_ISREG (facts.st_mode) ? Found::file : Found::notPlain;
}

Found openHoldFile (const std::string& folder, Found found, Descriptor& file, FolderHold::Key& key)
{
    const auto path = holdFileIn (folder);
    file = found == Found::none ? createBeside (folder, path) : openExisting (path);

    if (! file.isOpen())
        return errno == ELOOP ? Found::notPlain : Found::none;

    struct stat facts
    {
    };

    if (fstat (file.get(), &facts) != 0 || ! S_ISREG (facts.st_mode))
        return Found::notPlain;

    key = { {}, facts.st_dev, facts.st_ino };
    return Found::file;
}

/** A sole hold that other copies keep from it only by reading is tried again, for a moment. */
FolderHold::Refusal refusalOfLocked (const Descriptor& file, FolderHold::Use use)
{
    if (use == FolderHold::Use::shared || ! tryLock (file, LOCK_SH))
        return FolderHold::Refusal::heldAlone;

    flock (file.get(), LOCK_UN);
    return FolderHold::Refusal::inUse;
}
} // namespace

FolderHold::FolderHold (const juce::File& folder, Use useToMake, bool mayCreate)
    : path (resolvedPathOf (folder)),
      use (useToMake)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (patienceMs);

    while ((refusal = take (mayCreate)) == Refusal::inUse && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (retryMs));
}

FolderHold::Refusal FolderHold::take (bool mayCreate)
{
    auto& registry = Registry::get();
    const std::scoped_lock locked (registry.lock);
    key = { path };

    // A folder is known by its file, which goes with it when it moves and tells it from another put in its place.
    const auto found = lookAtHoldFile (path, key);

    if (found == Found::notPlain)
        return Refusal::notPlain;

    if (const auto held = registry.byKey.find (key); held != registry.byKey.end())
    {
        auto& entry = held->second;

        // Converting a shared lock lets go of it first, so it is taken again when the conversion fails.
        if (use == Use::sole && entry.sole == 0 && entry.isLocked && ! tryLock (entry.file, LOCK_EX))
        {
            entry.isLocked = tryLock (entry.file, LOCK_SH);
            return Refusal::inUse;
        }

        ++(use == Use::sole ? entry.sole : entry.shared);
        isRegistered = true;
        return Refusal::none;
    }

    if (found == Found::none && ! mayCreate)
        return Refusal::none;

    Descriptor file;

    // Where nothing can be held, this run goes on without the system's lock.
    if (openHoldFile (path, found, file, key) == Found::notPlain)
        return Refusal::notPlain;

    const auto isLocked = file.isOpen() && tryLock (file, use == Use::sole ? LOCK_EX : LOCK_SH);

    if (! isLocked && file.isOpen() && errno == EWOULDBLOCK)
        return refusalOfLocked (file, use);

    auto& entry = registry.byKey[key];
    entry.file = std::move (file);
    entry.isLocked = isLocked;
    ++(use == Use::sole ? entry.sole : entry.shared);
    isRegistered = true;
    return Refusal::none;
}

FolderHold::~FolderHold()
{
    if (! isRegistered)
        return;

    auto& registry = Registry::get();
    std::unique_lock locked (registry.lock);
    const auto found = registry.byKey.find (key);
    auto& entry = found->second;
    --(use == Use::sole ? entry.sole : entry.shared);

    if (entry.sole + entry.shared > 0)
    {
        // Nobody else can hold it while this run holds it alone, so the shared lock is there at once.
        if (use == Use::sole && entry.sole == 0 && entry.isLocked)
            entry.isLocked = tryLock (entry.file, LOCK_SH);

        return;
    }

    auto file = std::move (entry.file);
    registry.byKey.erase (found);
    locked.unlock();
    file.close();
}
} // namespace corvan
