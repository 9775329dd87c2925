/*
 * Finds the recording by walking the head of the file: ID3 tag, frame header, side information,
 * info block, encoder's tag. Each step leaves the stream where the next begins, so their order is
 * fixed. Where a piece is missing, the range starts at 0 and runs to the length known so far.
 */
#include "support/Mp3Padding.h"

#include "platform/PlainFiles.h"

#include <array>

namespace corvan
{
namespace
{
constexpr int decoderDelay = 529;

bool readsText (juce::InputStream& stream, std::string_view text)
{
    const auto start = stream.getPosition();

    // A mismatch rewinds, so that the caller can try another text at the same place.
    if (std::ranges::all_of (text, [&] (char expected) { return stream.readByte() == expected; }))
        return true;

    stream.setPosition (start);
    return false;
}

void skipId3Tag (juce::InputStream& stream)
{
    if (! readsText (stream, "ID3"))
        return;

    stream.skipNextBytes (3);
    auto size = 0;

    // Each byte carries seven bits of the size: 0, 0, 2, 1 make 2 * 128 + 1 = 257.
    for (int i = 0; i < 4; ++i)
        size = size << 7 | (stream.readByte() & 0x7f);

    stream.skipNextBytes (size);
}

/** Past the counts, the seek table and the quality, as far as the flags announce them. */
void skipInfoFields (juce::InputStream& stream)
{
    // The lowest flag belongs to the first field: flags of 5 skip 4 + 100 = 104 bytes.
    for (auto flags = stream.readIntBigEndian(); const auto size : { 4, 4, 100, 4 })
        stream.skipNextBytes ((std::exchange (flags, flags >> 1) & 1) * size);
}
} // namespace

juce::Range<juce::int64> findMp3Recording (const juce::File& file, juce::int64 claimedLength)
{
    const auto opened = openOrdinaryFile (file);

    if (opened == nullptr)
        return { 0, claimedLength };

    auto& stream = *opened;

    skipId3Tag (stream);
    const auto header = (juce::uint32) stream.readIntBigEndian();
    // The mask keeps the sync and layer bits and leaves out the version, which is read separately:
    // 0xfffb9000 gives 0xffe20000 and passes.
    const auto isLayer3 = (header & 0xffe60000) == 0xffe20000;
    const auto isMpeg1 = (header >> 19 & 3) == 3, isMono = (header >> 6 & 3) == 3;

    if (! isLayer3)
        return { 0, claimedLength };

    const auto length = isMpeg1 ? claimedLength : claimedLength / 2;
    const auto sideInfoBytes = isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);
    stream.skipNextBytes (sideInfoBytes);

    if (! readsText (stream, "Xing") && ! readsText (stream, "Info"))
        return { 0, length };

    skipInfoFields (stream);

    // The encoder's name comes first, and two counts of twelve bits last.
    std::array<juce::uint8, 24> encoderTag {};
    stream.read (encoderTag.data(), (int) encoderTag.size());

    if (! juce::CharacterFunctions::isLetter ((char) encoderTag[0]))
        return { 0, length };

    const auto counts = juce::ByteOrder::bigEndianInt (&encoderTag[20]);
    const auto before = (int) (counts >> 12 & 0xfff), after = (int) (counts & 0xfff);
    // The decoder's own delay moves both ends later. With counts of 576 and 1000 the recording
    // runs from 1105 to length - 471; with an end count below 529 the end would pass the length,
    // so it is held there.
    return { before + decoderDelay, std::min (length, length - after + decoderDelay) };
}
} // namespace corvan
