/*
 * Builds, in memory, audio files with hostile metadata around a one-second tone. WAV and AIFF are
 * written by hand through Chunks, with callbacks adding chunks before or after the sound. FLAC and
 * Ogg start from JUCE's own encoders, whose output is then spliced or patched. The outer sizes and
 * the Ogg checksum are filled in last, from the finished bytes, so that a reader gets as far as
 * the hostile part.
 */
#include "harness/HostileAudio.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <numeric>
#include <span>

namespace corvan::test
{
namespace
{
constexpr int frames = (int) hostileToneRate;

std::int16_t toneAt (int frame)
{
    return (std::int16_t) std::lround (
        0.5 * 32767.0 * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * frame / hostileToneRate));
}

/** A chunk's header and body, its length in the byte order of its kind. */
struct Chunks
{
    juce::MemoryOutputStream out;
    bool bigEndian = false;

    // Writes the length as given, without comparing it with what follows; this is how the
    // functions below let a chunk claim more than it holds.
    void header (const char* name, juce::uint32 length)
    {
        out.write (name, 4);
        bigEndian ? out.writeIntBigEndian ((int) length) : out.writeInt ((int) length);
    }

    void chunk (const char* name, const juce::MemoryBlock& body)
    {
        header (name, (juce::uint32) body.getSize());
        out << body;

        // Chunks start on even offsets. The padding byte is not counted in the length: a body of 3
        // bytes is announced as 3 and takes 4.
        if (body.getSize() % 2 != 0)
            out.writeByte (0);
    }
};

/** A WAV of the tone, with `before` ahead of its format chunk and `after` behind its sound. */
template <typename Before, typename After>
juce::MemoryBlock wav (Before&& before, After&& after)
{
    Chunks file;
    file.out.write ("RIFF", 4);
    file.out.writeInt (0);
    file.out.write ("WAVE", 4);
    before (file);

    juce::MemoryOutputStream format;
    format.writeShort (1);
    format.writeShort (1);
    format.writeInt (frames);
    format.writeInt (frames * 2);
    format.writeShort (2);
    format.writeShort (16);
    file.chunk ("fmt ", format.getMemoryBlock());

    file.header ("data", frames * 2);

    for (int frame = 0; frame < frames; ++frame)
        file.out.writeShort (toneAt (frame));

    after (file);
    auto bytes = file.out.getMemoryBlock();
    // Leaves out the 8 bytes of the tag and of the size itself. It covers what was really written,
    // so false lengths sit only in the inner chunks.
    const auto riffSize = (juce::uint32) bytes.getSize() - 8;
    bytes.copyFrom (&riffSize, 4, 4);
    return bytes;
}

template <typename After>
juce::MemoryBlock aiff (After&& after)
{
    Chunks file { .bigEndian = true };
    file.out.write ("FORM", 4);
    file.out.writeInt (0);
    file.out.write ("AIFF", 4);

    juce::MemoryOutputStream common;
    common.writeShortBigEndian (1);
    common.writeIntBigEndian (frames);
    common.writeShortBigEndian (16);
    // 48000 as an 80-bit extended number.
    for (const auto byte : { 0x40, 0x0e, 0xbb, 0x80, 0, 0, 0, 0, 0, 0 })
        common.writeByte ((char) byte);

    file.chunk ("COMM", common.getMemoryBlock());
    // Two 4-byte fields, offset and block size, both zero, precede the sound: 8 + 96000 = 96008.
    file.header ("SSND", 8 + frames * 2);
    file.out.writeInt64 (0);

    for (int frame = 0; frame < frames; ++frame)
        file.out.writeShortBigEndian (toneAt (frame));

    after (file);
    auto bytes = file.out.getMemoryBlock();
    const auto formSize = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) bytes.getSize() - 8);
    bytes.copyFrom (&formSize, 4, 4);
    return bytes;
}

/** The tone as the framework's writer of that format writes it. */
juce::MemoryBlock encoded (juce::AudioFormat&& format)
{
    juce::AudioBuffer<float> tone (1, frames);

    for (int frame = 0; frame < frames; ++frame)
        tone.setSample (0, frame, (float) toneAt (frame) / 32768.0f);

    juce::MemoryBlock bytes;
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (new juce::MemoryOutputStream (bytes, false), hostileToneRate, 1, 16, {}, 0));
    writer->writeFromAudioSampleBuffer (tone, 0, frames);
    return bytes;
}

/** A FLAC file of the tone with `blocks` of metadata after its stream information. */
juce::MemoryBlock flac (const juce::MemoryBlock& blocks)
{
    const auto tone = encoded (juce::FlacAudioFormat());
    const auto* bytes = static_cast<const juce::uint8*> (tone.getData());
    std::size_t audioStart = 4;

    // Walks the encoder's metadata to the first audio frame. The top bit marks the last block, and
    // the next three bytes are its length, high byte first. Stream information of 34 bytes at
    // offset 4 leads to 4 + 4 + 34 = 42.
    for (auto isLast = false; ! isLast;)
    {
        isLast = (bytes[audioStart] & 0x80) != 0;
        audioStart +=
            4 + (std::size_t) ((bytes[audioStart + 1] << 16) | (bytes[audioStart + 2] << 8) | bytes[audioStart + 3]);
    }

    constexpr int streamInfoBytes = 4 + 34;
    // Type 1 with the last-block bit set and no body. It ends the metadata, so `blocks` must not
    // contain a block with that bit.
    constexpr char lastPadding[] { (char) 0x81, 0, 0, 0 };
    juce::MemoryOutputStream out;
    out.write ("fLaC", 4);
    // Replaces the first header byte, so that the last-block bit is clear even if the encoder had
    // set it. The other 37 bytes follow from offset 5.
    out.writeByte (0);
    out.write (bytes + 5, streamInfoBytes - 1);
    out << blocks;
    out.write (lastPadding, 4);
    out.write (bytes + audioStart, tone.getSize() - audioStart);
    return out.getMemoryBlock();
}

// Writes only the header; the caller supplies the body. The length has 24 bits: 9000 becomes 00 23
// 28.
void flacBlock (juce::MemoryOutputStream& out, int type, juce::uint32 length)
{
    out.writeByte ((char) type);
    out.writeByte ((char) (length >> 16));
    out.writeByte ((char) (length >> 8));
    out.writeByte ((char) length);
}

// Ogg's CRC starts at 0, takes the high bit first and has no final inversion. The single byte 0x01
// yields 0x04c11db7.
juce::uint32 oggChecksum (const juce::uint8* bytes, std::size_t size)
{
    juce::uint32 sum = 0;

    for (const auto byte : std::span (bytes, size))
    {
        sum ^= (juce::uint32) byte << 24;

        for (int bit = 0; bit < 8; ++bit)
            sum = (sum & 0x80000000u) != 0 ? (sum << 1) ^ 0x04c11db7u : sum << 1;
    }

    return sum;
}

/** An Ogg Vorbis file of the tone whose comment header claims that many comments. */
juce::MemoryBlock oggClaimingComments (juce::uint32 count)
{
    auto ogg = encoded (juce::OggVorbisAudioFormat());
    auto* bytes = static_cast<juce::uint8*> (ogg.getData());
    // Header and body length of the page at that offset. The header is 27 bytes plus one per
    // segment: a single segment of 30 bytes gives 28 and 30, so the next page starts 58 bytes on.
    const auto pageSize = [bytes] (std::size_t page)
    {
        const auto numSegments = (std::size_t) bytes[page + 26];
        const auto* segments = bytes + page + 27;
        return std::pair { 27 + numSegments, (std::size_t) std::accumulate (segments, segments + numSegments, 0) };
    };

    // The comment header begins the second page, after the 7 bytes of its type and name and the vendor's name.
    const auto [firstHeader, firstBody] = pageSize (0);
    const auto page = firstHeader + firstBody;
    const auto [header, body] = pageSize (page);
    auto* comments = bytes + page + header;
    const auto vendorLength = juce::ByteOrder::littleEndianInt (comments + 7);
    const auto countLE = juce::ByteOrder::swapIfBigEndian (count);
    // Overwrites the count in place, so the page and segment sizes stay valid.
    std::memcpy (comments + 11 + vendorLength, &countLE, 4);

    // The checksum is computed with its own field zeroed. A stale one would make a reader drop the
    // page before it saw the count.
    std::memset (bytes + page + 22, 0, 4);
    const auto sum = juce::ByteOrder::swapIfBigEndian (oggChecksum (bytes + page, header + body));
    std::memcpy (bytes + page + 22, &sum, 4);
    return ogg;
}

/** Frame headers of MPEG 2.5 layer III at 8 kb/s, each followed by its 20 bytes of nothing. */
juce::MemoryBlock tinyMp3Frames (const juce::MemoryBlock& before, int count)
{
    juce::MemoryOutputStream out;
    out << before;

    for (int frame = 0; frame < count; ++frame)
    {
        out.write ("\xff\xe3\x18\xc4", 4);
        out.writeRepeatedByte (0, 20);
    }

    return out.getMemoryBlock();
}

void nothing (Chunks&) {}

/** Cut short in its trailing metadata: a list of labels that claims 4 KB where the file ends. */
void listCutShort (Chunks& file)
{
    file.header ("LIST", 4096);
    file.out.write ("adtl", 4);
}

void billionsOfCuePoints (Chunks& file)
{
    // Even the claimed 16 MB could hold only some 700,000 cue points of 24 bytes.
    file.header ("cue ", 16 << 20);
    file.out.writeInt (0x7fffffff);
}

void samplerChunkOf2GB (Chunks& file)
{
    file.header ("smpl", 0x7ffffff0);
    file.out.writeRepeatedByte (0, 28);
    file.out.writeInt (0x7fffffff);
}

void emptyLabels (Chunks& file)
{
    constexpr int labels = 200'000;
    // The lengths here are true, and only the number of labels is hostile: 4 bytes of type and 12
    // per label make 2,400,004.
    file.header ("LIST", 4 + labels * 12);
    file.out.write ("adtl", 4);

    for (int label = 0; label < labels; ++label)
    {
        file.header ("labl", 4);
        file.out.writeInt (label);
    }
}

void listsInsideLists (Chunks& file)
{
    // Each list claims to reach past the end of the file, so the next one lies inside it, 1000
    // deep.
    for (int depth = 0; depth < 1000; ++depth)
    {
        file.header ("LIST", 0x7ffffff0);
        file.out.write ("INFO", 4);
    }
}

void smallChunks (Chunks& file)
{
    for (int chunk = 0; chunk < 200'000; ++chunk)
        file.chunk ("bext", juce::MemoryBlock (2));
}

/** Each of a hundred chunks claims the most entries that its count can. */
template <const char* name>
void fullCounts (Chunks& file)
{
    for (int chunk = 0; chunk < 100; ++chunk)
    {
        // The length covers just the count, with no entries behind it; -1 reads as 65535 unsigned.
        file.header (name, 2);
        file.out.writeShortBigEndian (-1);
    }
}

void markersCutShort (Chunks& file)
{
    // Unlike in fullCounts, the length leaves room for the entries, but the file ends after the
    // count.
    file.header ("MARK", 0x7ffffff0);
    file.out.writeShortBigEndian (-1);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char markers[] = "MARK", comments[] = "COMT";
} // namespace

std::vector<HostileAudioFile> hostileAudioFiles()
{
    std::vector<HostileAudioFile> files;
    files.push_back ({ "wav list cut short", ".wav", wav (nothing, listCutShort) });
    files.push_back ({ "wav billions of cue points", ".wav", wav (nothing, billionsOfCuePoints) });
    files.push_back ({ "wav sampler chunk of 2 GB", ".wav", wav (nothing, samplerChunkOf2GB) });
    files.push_back ({ "wav 200000 empty labels", ".wav", wav (nothing, emptyLabels) });
    files.push_back ({ "wav lists inside lists", ".wav", wav (nothing, listsInsideLists) });
    files.push_back ({ "wav 200000 small chunks first", ".wav", wav (smallChunks, nothing) });
    files.push_back ({ "aiff 100 marker chunks of 65535 markers", ".aiff", aiff (fullCounts<markers>) });
    files.push_back ({ "aiff 100 comment chunks of 65535 notes", ".aiff", aiff (fullCounts<comments>) });
    files.push_back ({ "aiff cut short in a marker chunk", ".aiff", aiff (markersCutShort) });

    // This `comments` hides the array of that name, so fullCounts<comments> has to come before it.
    juce::MemoryOutputStream paddings, comments, seekTables;

    for (int block = 0; block < 200'000; ++block)
        flacBlock (paddings, 1, 0);

    // The length of 8 is true: an empty vendor name, then a count whose -1 reads as 4,294,967,295.
    flacBlock (comments, 4, 8);
    comments.writeInt (0);
    comments.writeInt (-1);

    for (int block = 0; block < 200; ++block)
    {
        constexpr int points = 500;
        flacBlock (seekTables, 3, 18 * points);

        for (int point = 0; point < points; ++point)
        {
            seekTables.writeInt64 (-1);
            seekTables.writeRepeatedByte (0, 10);
        }
    }

    files.push_back ({ "flac 200000 empty blocks", ".flac", flac (paddings.getMemoryBlock()) });
    files.push_back ({ "flac billions of comments", ".flac", flac (comments.getMemoryBlock()) });
    files.push_back ({ "flac 200 seek tables of 500 points", ".flac", flac (seekTables.getMemoryBlock()) });
    files.push_back ({ "ogg billions of comments", ".ogg", oggClaimingComments (0xffffffff), false });
    files.push_back ({ "mp3 100000 tiny frames", ".mp3", tinyMp3Frames ({}, 100'000), false });
    // An ID3v2 size uses seven bits per byte, so four of 0x7f give 2^28 - 1 bytes, with only
    // 24,000 behind the tag. The explicit 10 keeps the zeros inside the string from ending it.
    files.push_back ({ "mp3 tag that claims 256 MB", ".mp3",
                       tinyMp3Frames (juce::MemoryBlock ("ID3\x04\0\0\x7f\x7f\x7f\x7f", 10), 1000), false });
    return files;
}
} // namespace corvan::test
