/*
 * Turns names into addresses under the service's base address, fetches bodies from there and reads
 * the library out of its JSON reply. Each fetch is bounded in size and can be called off from
 * another thread through a LoungeCancel, in which it enrols its stream only for as long as it uses
 * the connection. Failures come back as false, nullopt or an empty library, without a reason.
 */
#include "lounge/LoungeService.h"

namespace corvan
{
namespace
{
constexpr int redirectsFollowed = 5, libraryTimeoutMs = 15000;
constexpr juce::int64 libraryMaxBytes = 4 << 20;
constexpr auto libraryName = "get_library.php";

// A missing property reads as void and gives empty text. An undefined value is caught as well,
// since its toString is the word "undefined".
juce::String textOf (const juce::var& value)
{
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}

// Takes a number or its text: "75" and 75.9 both give 75, 1e12 gives 2147483647, and text without
// leading digits or a missing value gives 0.
int wholeNumberOf (const juce::var& value)
{
    if (value.isString())
        return value.toString().getIntValue();

    // Truncated toward zero, and kept within range, as a cast of a larger number is undefined.
    if (value.isDouble())
        return (int) std::clamp ((double) value, (double) std::numeric_limits<int>::min(),
                                 (double) std::numeric_limits<int>::max());

    return value.isVoid() || value.isUndefined() ? 0 : (int) value;
}
} // namespace

// Gives nullopt when the service has no address, or for a name that is empty or that could lead
// away from the base address.
std::optional<juce::String> LoungeService::addressOf (const juce::String& relativeName) const
{
    if (! isSet() || relativeName.isEmpty())
        return std::nullopt;

    for (auto character = relativeName.getCharPointer(); ! character.isEmpty(); ++character)
        if (*character < ' ' || *character == 0x7f)
            return std::nullopt;

    // Split at both kinds of slash and compared whole, so "a/../b" and "a\..\b" are refused while
    // "a..b" passes.
    for (const auto& segment : juce::StringArray::fromTokens (relativeName, "/\\", ""))
        if (segment == "..")
            return std::nullopt;

    if (relativeName.startsWithChar ('/') || relativeName.contains ("://"))
        return std::nullopt;

    // Nothing is put between the two, so a separating slash has to come with the base address.
    return baseAddress + relativeName;
}

void LoungeCancel::cancelAll()
{
    // The flag is raised under the lock that enrol tests it under, so a stream is either in the
    // list and cancelled here, or turned away. Holding the lock throughout also makes withdraw
    // wait, so no stream is destroyed while it is being cancelled.
    const std::scoped_lock held (mutex);
    cancelled = true;

    for (auto* stream : underWay)
        stream->cancel();
}

// Keeps a plain pointer, so a stream that was let in must be withdrawn before it is destroyed.
bool LoungeCancel::enrol (juce::WebInputStream& stream)
{
    const std::scoped_lock held (mutex);

    if (cancelled)
        return false;

    underWay.push_back (&stream);
    return true;
}

void LoungeCancel::withdraw (juce::WebInputStream& stream)
{
    const std::scoped_lock held (mutex);
    std::erase (underWay, &stream);
}

// Writes as it reads, so after a failure the body may hold part of the reply and the caller has to
// discard it. A null cancel means that the fetch cannot be called off.
bool fetchLoungeBody (const juce::String& address, const LoungeRequest& request, juce::OutputStream& body,
                      LoungeCancel* cancel)
{
    juce::WebInputStream stream (juce::URL (address.replace (" ", "%20")), false);
    stream.withExtraHeaders ("Connection: close\r\n")
        .withConnectionTimeout (request.connectionTimeoutMs)
        .withNumRedirectsToFollow (redirectsFollowed);

    const auto isCancelled = [cancel] { return cancel != nullptr && cancel->isCancelled(); };
    // The body may already hold data; the limit and the final length check count from here.
    const auto start = body.getPosition();
    juce::int64 announced = -1;

    // While enrolled, the stream may be cancelled from another thread, and only reading is safe.
    const auto received = [&]
    {
        if (cancel != nullptr && ! cancel->enrol (stream))
            return false;

        // Withdraws the stream on every way out of the lambda, before the checks that follow it
        // and before the stream is destroyed.
        const juce::ScopeGuard withdrawn { [&]
                                           {
                                               if (cancel != nullptr)
                                                   cancel->withdraw (stream);
                                           } };

        if (! stream.connect (nullptr) || stream.getStatusCode() < 200 || stream.getStatusCode() >= 300)
            return false;

        // Is -1 when the reply gives no length. Such a body passes the next test and is held to
        // the limit by the loop alone.
        announced = stream.getTotalLength();

        if (announced > request.maxBytes)
            return false;

        std::array<char, 16384> buffer;

        while (! isCancelled())
        {
            const auto read = stream.read (buffer.data(), (int) buffer.size());

            // The end of the body and a broken connection both end up here; the checks after the
            // lambda tell them apart.
            if (read <= 0)
                return true;

            // Tested before writing, so the body never takes more than the limit: 256 full buffers
            // fill 4 MiB exactly, and one more byte fails the fetch.
            if (body.getPosition() - start + read > request.maxBytes || ! body.write (buffer.data(), (size_t) read))
                return false;
        }

        return false;
    }();

    // A transfer that broke off, or a body shorter than it said it would be, was cut on the way.
    return received && ! isCancelled() && ! stream.isError()
           && (announced < 0 || body.getPosition() - start == announced);
}

std::optional<juce::MemoryBlock> fetchLoungeBody (const juce::String& address, const LoungeRequest& request,
                                                  LoungeCancel* cancel)
{
    juce::MemoryBlock body;

    {
        // The stream sets the block's final size when it is destroyed, so it needs a scope that
        // closes before the block is returned.
        juce::MemoryOutputStream out (body, false);

        if (! fetchLoungeBody (address, request, out, cancel))
            return std::nullopt;
    }

    return body;
}

// A reply that is not a JSON object with an array under "tapes" gives an empty library. Tapes keep
// the order of the reply.
LoungeLibrary parseLoungeLibrary (const juce::String& json)
{
    LoungeLibrary tapes;
    const auto reply = juce::JSON::parse (json);
    const auto* object = reply.getDynamicObject();

    if (object == nullptr || ! object->hasProperty ("tapes"))
        return tapes;

    const auto* list = object->getProperty ("tapes").getArray();

    if (list == nullptr || ! object->getProperty ("tapes").isArray())
        return tapes;

    // An element lacking a property is still added, with empty text or 0 seconds in its place.
    for (const auto& element : *list)
        tapes.add ({ textOf (element["username"]), textOf (element["track_name"]), textOf (element["file_path"]),
                     wholeNumberOf (element["duration_seconds"]) });

    return tapes;
}

// Without a service address no request is made. The caller cannot tell a failed fetch from a
// lounge with no tapes.
LoungeLibrary fetchLoungeLibrary (const LoungeService& service, LoungeCancel* cancel)
{
    const auto address = service.addressOf (libraryName);
    const auto body =
        address ? fetchLoungeBody (*address, { libraryTimeoutMs, libraryMaxBytes }, cancel) : std::nullopt;
    return body ? parseLoungeLibrary (body->toString()) : LoungeLibrary {};
}
} // namespace corvan
