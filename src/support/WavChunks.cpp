#include "support/WavChunks.h"

#include <optional>
#include <vector>

namespace corvan
{
namespace
{
int chunkId (const char* name) noexcept
{
    return (int) juce::ByteOrder::littleEndianInt (name);
}

/** Those that JUCE's reader reads, which it never takes for the end of the list. */
bool isReadChunk (int type)
{
    static const std::array read { chunkId ("fmt "), chunkId ("data"), chunkId ("bext"), chunkId ("smpl"),
                                   chunkId ("inst"), chunkId ("INST"), chunkId ("cue "), chunkId ("axml"),
                                   chunkId ("iXML"), chunkId ("LIST"), chunkId ("acid"), chunkId ("Trkn") };
    return std::ranges::find (read, type) != read.end();
}

/** Where the XML chunks start, found by walking the chunks step by step as JUCE's reader walks them: through the same
    stream, by the same reads and the same arithmetic, so that it can never come upon a chunk that this walk missed.
*/
std::optional<std::vector<juce::int64>> findXmlChunks (juce::InputStream& in)
{
    std::vector<juce::int64> found;
    juce::uint64 end = 0;
    juce::int64 dataLength = 0;

    const auto firstType = in.readInt();
    const auto isRF64 = firstType == chunkId ("RF64");

    if (isRF64)
    {
        in.skipNextBytes (4);
    }
    else if (firstType == chunkId ("RIFF"))
    {
        end = (juce::uint64) (juce::uint32) in.readInt();
        end += (juce::uint64) in.getPosition();
    }
    else
    {
        return found;
    }

    const auto startOfRiff = in.getPosition();

    if (in.readInt() != chunkId ("WAVE"))
        return found;

    if (isRF64 && in.readInt() == chunkId ("ds64"))
    {
        const auto length = (juce::uint32) in.readInt();

        if (length < 28)
            return found;

        const auto chunkEnd = in.getPosition() + length + (length & 1);
        end = (juce::uint64) in.readInt64() + (juce::uint64) startOfRiff;
        dataLength = in.readInt64();
        in.setPosition (chunkEnd);
    }

    while ((juce::uint64) in.getPosition() < end && ! in.isExhausted())
    {
        const auto start = in.getPosition();
        const auto type = in.readInt();
        const auto length = (juce::uint32) in.readInt();
        auto chunkEnd = in.getPosition() + length + (length & 1);

        // JUCE adds a length of its own here, which wraps around as it does there.
        if (type == chunkId ("data") && isRF64 && dataLength > 0)
            chunkEnd = (juce::int64) ((juce::uint64) in.getPosition() + (juce::uint64) dataLength
                                      + (juce::uint64) (dataLength & 1));

        if ((type == chunkId ("iXML") || type == chunkId ("axml")) && length > 0)
            found.push_back (start);
        else if (! isReadChunk (type) && chunkEnd <= in.getPosition())
            break;

        in.setPosition (chunkEnd);

        if (in.getPosition() <= start)
            return std::nullopt;
    }

    return found;
}

/** Gives `hidden` chunks another name: of the same length, so that the reader steps over them as it would. */
class RenamingStream final : public juce::InputStream
{
public:
    RenamingStream (std::unique_ptr<juce::InputStream> stream, std::vector<juce::int64> chunkStarts)
        : source (std::move (stream)),
          hidden (std::move (chunkStarts))
    {
    }

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    bool isExhausted() override { return source->isExhausted(); }
    juce::int64 getPosition() override { return source->getPosition(); }
    bool setPosition (juce::int64 position) override { return source->setPosition (position); }

    int read (void* destination, int maxBytes) override
    {
        const auto start = source->getPosition();
        const auto numRead = source->read (destination, maxBytes);
        auto* bytes = static_cast<char*> (destination);

        for (auto chunk = std::ranges::lower_bound (hidden, start - 3);
             chunk != hidden.end() && *chunk < start + numRead; ++chunk)
            for (auto at = std::max (*chunk, start); at < std::min (*chunk + 4, start + numRead); ++at)
                bytes[at - start] = unreadName[at - *chunk];

        return numRead;
    }

private:
    static constexpr const char* unreadName = "JUNK";

    const std::unique_ptr<juce::InputStream> source;
    const std::vector<juce::int64> hidden;
};
} // namespace

std::unique_ptr<juce::InputStream> withoutXmlChunks (std::unique_ptr<juce::InputStream> stream)
{
    if (stream == nullptr)
        return nullptr;

    const auto start = stream->getPosition();
    auto xmlChunks = findXmlChunks (*stream);
    stream->setPosition (start);

    if (! xmlChunks)
        return nullptr;

    if (xmlChunks->empty())
        return stream;

    return std::make_unique<RenamingStream> (std::move (stream), std::move (*xmlChunks));
}
} // namespace corvan
