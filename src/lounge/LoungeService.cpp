#include "lounge/LoungeService.h"

namespace corvan
{
namespace
{
constexpr int redirectsFollowed = 5, libraryTimeoutMs = 15000;
constexpr juce::int64 libraryMaxBytes = 4 << 20;
constexpr auto libraryName = "get_library.php";

juce::String textOf (const juce::var& value)
{
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}

int wholeNumberOf (const juce::var& value)
{
    if (value.isString())
        return value.toString().getIntValue();

    if (value.isDouble())
        return (int) (double) value;

    return value.isVoid() || value.isUndefined() ? 0 : (int) value;
}
} // namespace

std::optional<juce::String> LoungeService::addressOf (const juce::String& relativeName) const
{
    if (! isSet() || relativeName.isEmpty())
        return std::nullopt;

    for (auto character = relativeName.getCharPointer(); ! character.isEmpty(); ++character)
        if (*character < ' ' || *character == 0x7f)
            return std::nullopt;

    for (const auto& segment : juce::StringArray::fromTokens (relativeName, "/\\", ""))
        if (segment == "..")
            return std::nullopt;

    if (relativeName.startsWithChar ('/') || relativeName.contains ("://"))
        return std::nullopt;

    return baseAddress + relativeName;
}

std::optional<juce::MemoryBlock> fetchLoungeBody (const juce::String& address, const LoungeRequest& request,
                                                  const std::function<bool()>& shouldStop)
{
    const juce::URL url (address.replace (" ", "%20"));
    int status = 0;
    juce::StringPairArray headers;

    const auto options = juce::URL::InputStreamOptions (juce::URL::ParameterHandling::inAddress)
                             .withExtraHeaders ("Connection: close\r\n")
                             .withConnectionTimeoutMs (request.connectionTimeoutMs)
                             .withNumRedirectsToFollow (redirectsFollowed)
                             .withResponseHeaders (&headers)
                             .withStatusCode (&status);

    const auto stream = url.createInputStream (options);

    if (stream == nullptr || status < 200 || status >= 300)
        return std::nullopt;

    const auto announced = stream->getTotalLength();

    if (announced > request.maxBytes)
        return std::nullopt;

    juce::MemoryBlock body;
    juce::MemoryOutputStream out (body, false);
    std::array<char, 16384> buffer;

    while (! stream->isExhausted())
    {
        if (shouldStop && shouldStop())
            return std::nullopt;

        const auto read = stream->read (buffer.data(), (int) buffer.size());

        if (read < 0)
            return std::nullopt;

        if (read == 0)
            break;

        if (out.getPosition() + read > request.maxBytes)
            return std::nullopt;

        out.write (buffer.data(), (size_t) read);
    }

    out.flush();

    // A body shorter than it said it would be was cut off on the way.
    if (announced >= 0 && (juce::int64) body.getSize() != announced)
        return std::nullopt;

    return body;
}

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

    for (const auto& element : *list)
        tapes.add ({ textOf (element["username"]), textOf (element["track_name"]), textOf (element["file_path"]),
                     wholeNumberOf (element["duration_seconds"]) });

    return tapes;
}

LoungeLibrary fetchLoungeLibrary (const LoungeService& service)
{
    const auto address = service.addressOf (libraryName);
    const auto body = address ? fetchLoungeBody (*address, { libraryTimeoutMs, libraryMaxBytes }) : std::nullopt;
    return body ? parseLoungeLibrary (body->toString()) : LoungeLibrary {};
}
} // namespace corvan
