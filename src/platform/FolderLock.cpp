#include "platform/FolderLock.h"

#include "platform/FolderHold.h"

#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace corvan
{
namespace
{
struct Holder
{
    std::thread::id thread;
    int depth = 0;

    /** Of a folder that could be opened, whose lock is then the system's. */
    std::optional<FolderHold::Key> system;
};

/** The system's lock belongs to an open folder, not to a thread, so the threads of this program queue here first. */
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

    // Any other program that holds it is waited for.
    auto system = FolderHold::lockAlone (path);
    locked.lock();
    holder.system = system;
}

FolderLock::~FolderLock()
{
    auto& holders = Holders::get();
    std::unique_lock locked (holders.lock);
    const auto found = holders.byPath.find (path);

    if (--found->second.depth > 0)
        return;

    const auto system = found->second.system;
    holders.byPath.erase (found);
    locked.unlock();

    // The other programs are let in first; the threads of this one are told afterwards.
    if (system)
        FolderHold::letGoAlone (*system);

    holders.released.notify_all();
}
} // namespace corvan
