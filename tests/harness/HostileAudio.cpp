#include "harness/HostileAudio.h"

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

    void header (const char* name, juce::uint32 length)
    {
        out.write (name, 4);
        bigEndian ? out.writeIntBigEndian ((int) length) : out.writeInt ((int) length);
    }

    void chunk (const char* name, const juce::MemoryBlock& body)
    {
        header (name, (juce::uint32) body.getSize());
        out << body;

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

void nothing (Chunks&) {}

/** Cut short in its trailing metadata: a list of labels that claims 4 KB where the file ends. */
void listCutShort (Chunks& file)
{
    file.header ("LIST", 4096);
    file.out.write ("adtl", 4);
}

void billionsOfCuePoints (Chunks& file)
{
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
        file.header (name, 2);
        file.out.writeShortBigEndian (-1);
    }
}

void markersCutShort (Chunks& file)
{
    file.header ("MARK", 0x7ffffff0);
    file.out.writeShortBigEndian (-1);
}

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
    return files;
}
} // namespace corvan::test
