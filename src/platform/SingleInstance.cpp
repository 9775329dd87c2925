/*
 * Settles which launch runs by an exclusive flock() on a file in the settings folder, and passes
 * command lines through a socket beside it. claim() either gets the lock and starts listening, or
 * connects to the holder, sends its command line and waits for an empty reply. In the holder, the
 * listening thread gathers the lines under the mutex, and handleAsyncUpdate() delivers them on the
 * message thread.
 */
#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvan
{
namespace
{
constexpr auto lockName = "instance.lock", socketName = "instance.socket";
constexpr int patienceMs = 10000, retryMs = 50, stopCheckMs = 500;
constexpr std::size_t longestMessageBytes = 1 << 16;

/** Each message is one packet, and ends in a zero so that an empty command line is still a packet. */
Descriptor newSocket()
{
    return Descriptor (socket (AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

/** A socket's path must be short, so it goes by way of the open folder and not the folder's name. */
bool attach (decltype (connect) connectOrBind, const Descriptor& socket, const Descriptor& folder)
{
    sockaddr_un address { .sun_family = AF_UNIX };
    // Descriptor 7 gives "/proc/self/fd/7/instance.socket", 31 characters however long the
    // folder's real path is.
    std::snprintf (address.sun_path, sizeof (address.sun_path), "/proc/self/fd/%d/%s", folder.get(), socketName);
    return connectOrBind (socket.get(), reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0;
}

// The system itself notes the other end's user, so nothing that is sent can alter the answer. A
// failed call counts as another user.
bool leadsToSameUser (const Descriptor& socket)
{
    ucred peer {};
    socklen_t size = sizeof (peer);
    return getsockopt (socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

bool sendText (const Descriptor& socket, const juce::String& text)
{
    // The extra byte is the closing zero, so empty text sends one byte. MSG_NOSIGNAL turns a
    // vanished receiver into a failure instead of a signal that would end the program.
    return send (socket.get(), text.toRawUTF8(), text.getNumBytesAsUTF8() + 1, MSG_NOSIGNAL) > 0;
}

std::optional<juce::String> receiveText (const Descriptor& socket)
{
    std::vector<char> bytes (longestMessageBytes);
    const auto count = socket.waitForInput (patienceMs) ? recv (socket.get(), bytes.data(), bytes.size(), 0) : 0;

    // A count of 0 is a timeout or a closed connection.
    if (count <= 0 || bytes[(std::size_t) count - 1] != 0)
        return std::nullopt;

    return juce::String::createStringFromData (bytes.data(), (int) count - 1);
}

// True only once the reply is in: a holder that takes the connection but stays silent has not
// accepted the command line.
bool handOver (const Descriptor& folder, const juce::String& commandLine)
{
    const auto socket = newSocket();

    return attach (connect, socket, folder) && leadsToSameUser (socket) && sendText (socket, commandLine)
           && receiveText (socket).has_value();
}
} // namespace

SingleInstance::SingleInstance (std::function<void (const juce::String&)> onLaterLaunch)
    : deliver (std::move (onLaterLaunch))
{
}

SingleInstance::~SingleInstance()
{
    if (thread.joinable())
    {
        thread.request_stop();
        shutdown (listener.get(), SHUT_RDWR);
        thread.join();
        // Done while `lock` is still open, so a later run that waits for the lock cannot have
        // bound its own socket yet.
        unlinkat (folder.get(), socketName, 0);
    }

    // After the join, so that the listening thread cannot trigger another update.
    cancelPendingUpdate();
}

SingleInstance::Claim SingleInstance::claim (const juce::String& commandLine)
{
    settingsFolder().createDirectory();
    folder = Descriptor (open (settingsFolder().getFullPathName().toRawUTF8(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    lock = Descriptor (openat (folder.get(), lockName, O_RDWR | O_CREAT | O_CLOEXEC, 0600));

    // The holder may be just starting or just ending, so both ways are tried again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (patienceMs);

    // The deadline is checked only between tries, and one try may itself wait 10 s for a reply, so
    // the whole can take about 20 s.
    while (std::chrono::steady_clock::now() < deadline)
    {
        // A settings folder that cannot be locked at all is no reason not to run.
        if (flock (lock.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        {
            startListening();
            return Claim::granted;
        }

        if (handOver (folder, commandLine))
            return Claim::handedOver;

        juce::Thread::sleep (retryMs);
    }

    return Claim::unanswered;
}

void SingleInstance::startListening()
{
    // A socket's name outlives a crashed run, and bind() fails on a name that exists.
    unlinkat (folder.get(), socketName, 0);
    listener = newSocket();

    if (attach (bind, listener, folder) && ::listen (listener.get(), SOMAXCONN) == 0)
        thread = std::jthread ([this] (const std::stop_token& stop) { listen (stop); });
}

void SingleInstance::listen (const std::stop_token& stop)
{
    while (! stop.stop_requested())
    {
        if (! listener.waitForInput (stopCheckMs))
            continue;

        const Descriptor caller (accept4 (listener.get(), nullptr, nullptr, SOCK_CLOEXEC));

        if (const auto commandLine = leadsToSameUser (caller) ? receiveText (caller) : std::nullopt)
        {
            // Stored before the reply goes out, so a launch that was answered can end without
            // losing its command line.
            const std::scoped_lock guard (mutex);
            received.add (*commandLine);
            triggerAsyncUpdate();
            sendText (caller, {});
        }
    }
}

void SingleInstance::handleAsyncUpdate()
{
    // The lines are taken under the lock but delivered without it, so a slow `deliver` does not
    // hold up the listening thread. One update may carry several lines, since triggers that come
    // close together are merged.
    std::unique_lock guard (mutex);
    const auto commandLines = std::exchange (received, {});
    guard.unlock();

    for (const auto& commandLine : commandLines)
        deliver (commandLine);
}
} // namespace corvan
