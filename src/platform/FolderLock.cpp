#include "platform/FolderLock.h"

#include "platform/Descriptor.h"

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>

namespace corvan
{
namespace
{
struct Holder
{
    std::thread::id thread;
    int depth = 0;
    Descriptor descriptor;
};

/** The system's lock belongs to an open file, not to a thread, so the threads of this program queue here first. */
struct Holders
{
    std::mutex lock;
    std::condition_variable released;
    std::map<std::string, Holder> byPath;

    static Holders& get()
    {
        static Holders holders;
        return holders;
    }
};

/** Waits for any other program that holds it. */
Descriptor lockFolder (const std::string& path)
{
    Descriptor folder (open (path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    if (folder.isOpen())
        while (flock (folder.get(), LOCK_EX) != 0 && errno == EINTR)
        {
        }

    return folder;
}
} // namespace

std::string resolvedPathOf (const juce::File& folder)
{
    const auto path = folder.getFullPathName().toStdString();
    char resolved[PATH_MAX];
    return realpath (path.c_str(), resolved) != nullptr ? std::string (resolved) : path;
}

FolderLock::FolderLock (const juce::File& folder) : path (resolvedPathOf (folder))
{
    auto& holders = Holders::get();
    const auto self = std::this_thread::get_id();
    std::unique_lock locked (holders.lock);

    holders.released.wait (locked,
                           [&]
                           {
                               const auto found = holders.byPath.find (path);
                               return found == holders.byPath.end() || found->second.thread == self;
                           });

    // Entries of a map stay where they are while others come and go.
    auto& holder = holders.byPath[path];

    if (holder.depth++ > 0)
        return;

    holder.thread = self;
    locked.unlock();
    auto descriptor = lockFolder (path);
    locked.lock();
    holder.descriptor = std::move (descriptor);
}

FolderLock::~FolderLock()
{
    auto& holders = Holders::get();
    std::unique_lock locked (holders.lock);
    const auto found = holders.byPath.find (path);

    if (--found->second.depth > 0)
        return;

    auto descriptor = std::move (found->second.descriptor);
    holders.byPath.erase (found);
    locked.unlock();

    // Closing lets the other programs in; the threads of this one are told afterwards.
    descriptor.close();
    holders.released.notify_all();
}
} // namespace corvan
