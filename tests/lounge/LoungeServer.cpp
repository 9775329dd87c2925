#include "lounge/LoungeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvan::test
{
LoungeServer::LoungeServer()
{
    listener = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    ::bind (listener, reinterpret_cast<sockaddr*> (&address), sizeof (address));
    ::listen (listener, 16);

    socklen_t length = sizeof (address);
    ::getsockname (listener, reinterpret_cast<sockaddr*> (&address), &length);
    port = ntohs (address.sin_port);
    acceptor = std::thread ([this] { serve(); });
}

LoungeServer::~LoungeServer()
{
    stopping = true;
    ::shutdown (listener, SHUT_RDWR);
    ::close (listener);
    acceptor.join();

    for (auto& connection : connections)
        connection.join();
}

juce::String LoungeServer::getBaseAddress() const
{
    return "http://127.0.0.1:" + juce::String (port) + "/lounge_api/";
}

void LoungeServer::setReply (const juce::String& path, Reply reply)
{
    const std::scoped_lock held (mutex);
    replies[path] = std::move (reply);
}

int LoungeServer::countRequestsFor (const juce::String& path) const
{
    const std::scoped_lock held (mutex);
    const auto found = requestCounts.find (path);
    return found != requestCounts.end() ? found->second : 0;
}

juce::String LoungeServer::getLastRequest() const
{
    const std::scoped_lock held (mutex);
    return lastRequest;
}

int LoungeServer::delayOf (const juce::String& path) const
{
    const std::scoped_lock held (mutex);
    const auto found = replies.find (juce::URL::removeEscapeChars (path));
    return found != replies.end() ? found->second.delayMs : 0;
}

void LoungeServer::serve()
{
    while (! stopping)
    {
        pollfd waiting { listener, POLLIN, 0 };

        if (::poll (&waiting, 1, 50) <= 0)
            continue;

        const auto connection = ::accept (listener, nullptr, nullptr);

        if (connection >= 0)
            connections.emplace_back ([this, connection] { answer (connection); });
    }
}

void LoungeServer::answer (int connection)
{
    std::string request;
    char buffer[4096];

    while (request.find ("\r\n\r\n") == std::string::npos)
    {
        const auto received = ::recv (connection, buffer, sizeof (buffer), 0);

        if (received <= 0)
            break;

        request.append (buffer, (size_t) received);
    }

    const auto requestLine = juce::String (request).upToFirstOccurrenceOf ("\r\n", false, false);
    const auto path =
        requestLine.fromFirstOccurrenceOf ("/lounge_api/", false, false).upToFirstOccurrenceOf (" ", false, false);

    Reply reply { 404, {} };

    {
        const std::scoped_lock held (mutex);
        lastRequest = requestLine;
        requestCounts[juce::URL::removeEscapeChars (path)] += 1;

        // Field by field: copying an empty memory block is undefined in the framework.
        if (const auto found = replies.find (juce::URL::removeEscapeChars (path)); found != replies.end())
        {
            reply.status = found->second.status;
            reply.announcedLength = found->second.announcedLength;
            reply.hangs = found->second.hangs;

            if (found->second.body.getSize() > 0)
                reply.body = found->second.body;
        }
    }

    if (reply.hangs)
    {
        while (! stopping)
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
    else
    {
        std::this_thread::sleep_for (std::chrono::milliseconds (delayOf (path)));
        const auto length = reply.announcedLength >= 0 ? reply.announcedLength : (juce::int64) reply.body.getSize();
        const auto header = "HTTP/1.1 " + juce::String (reply.status)
                            + " Canned\r\nContent-Length: " + juce::String (length) + "\r\nConnection: close\r\n\r\n";
        ::send (connection, header.toRawUTF8(), header.getNumBytesAsUTF8(), MSG_NOSIGNAL);
        ::send (connection, reply.body.getData(), reply.body.getSize(), MSG_NOSIGNAL);
    }

    ::shutdown (connection, SHUT_RDWR);
    ::close (connection);
}
} // namespace corvan::test
