/*
 * Records an audio file onto one track of the reel, or onto a pair. printAudioToTrack() finds the
 * place and the room on the tape, reads the file at the rate that suits the speed, and passes each
 * signal through a PrintHead. Only then does it take access to the tape, blend the print in and
 * set up the strips. It holds the save lock throughout, so that the placement stays valid, and the
 * steps that can report a failure all come before the first change.
 */
#include "reels/render/TapePrint.h"

#include "reels/render/PrintHead.h"
#include "reels/render/PrintSource.h"
#include "support/AudioFiles.h"

namespace corvan
{
namespace
{
// -6 dB as a linear factor, 10 to the power of -6 / 20.
constexpr float headroomPeak = 0.501187f;
// At 48000 Hz this is 96 samples at either end.
constexpr double edgeSeconds = 0.002;
constexpr int longestAutoName = 8;

/** Where a print goes, and how much of it fits. */
struct Placement
{
    Placement (const Engine& engine, const PrintRequest& request)
        : speed (request.ignoreSpeed ? 1.0 : engine.parameters.signedVarispeed())
    {
        const auto rate = engine.reel.getSampleRate();
        const auto length = engine.reel.getLengthSamples();
        // The counter's zero may lie anywhere on the tape: a reading of 10 s with an offset of 2 s
        // is sample 576000 at 48000 Hz. Places before the tape's beginning count as the beginning.
        const auto position = std::max (0.0, request.counterSeconds + engine.status.zeroOffsetSeconds) * rate;

        // Leaves the room at 0, which printAudioToTrack() reports as no tape left.
        if (position >= length + 1.0)
            return;

        start = (int) position;
        // A backwards print runs from its start down to sample 0, with both included. At sample
        // 999 of a tape of 48000 there is room for 1000 samples backwards, or 47001 forwards.
        room = speed < 0.0 ? start + 1 : length - start;

        if (request.maxSeconds > 0.0)
            room = (int) std::min<double> (room, request.maxSeconds * rate);
    }

    double speed;
    int start = 0, room = 0;
};

/** A file that was cut off would wipe the tape with the silence that it lacks. */
std::unique_ptr<juce::AudioFormatReader> openAsFarAsItGoes (const juce::File& file)
{
    auto reader = openAudioFile (file);

    if (reader != nullptr)
        reader->lengthInSamples = lengthOnDisk (*reader, file);

    return reader;
}

// One range for each track, with its end left out: { 0, 1 } is the left channel alone.
PrintSource::Channels channelsFor (const Reel& reel, const PrintRequest& request, int numFileChannels)
{
    if (printsOntoTwoTracks (reel, request.track, request.mode, numFileChannels))
        return { { 0, 1 }, { 1, 2 } };

    if (request.mode == PrintMode::leftOnly)
        return { { 0, 1 } };

    if (request.mode == PrintMode::rightOnly && numFileChannels > 1)
        return { { 1, 2 } };

    // Also for a pair that finds no second track, and for the right channel of a mono file, which
    // has just the one.
    return { { 0, numFileChannels } };
}

// A peak of 0.9 at level 1 is above the limit, so the level becomes 0.501187 / 0.9, about 0.557. A
// silent file is never too loud, so there is no division by zero. Both tracks of a pair share the
// peak and so keep their balance.
float levelFor (const PrintRequest& request, float filePeak) noexcept
{
    const auto isTooLoud = request.leaveHeadroom && ! request.ignoreSpeed && filePeak * request.level > headroomPeak;
    return isTooLoud ? headroomPeak / filePeak : request.level;
}

/** Fades from the old tape into the print, and out again. `start` is where its first sample goes. */
void blendEdges (std::span<float> print, const TapeBuffer& tape, int start, double sampleRate)
{
    // At most half of the print, so that the two fades never overlap.
    const auto numFaded = std::min ((std::size_t) (edgeSeconds * sampleRate), print.size() / 2);
    std::vector<float> oldHead (numFaded), oldTail (numFaded);
    // What is on the tape must be read before the print is written over it.
    tape.read (start, oldHead);
    tape.read (start + (int) (print.size() - numFaded), oldTail);

    for (std::size_t i = 0; i < numFaded; ++i)
    {
        // The print's share starts at 0, so its first and last samples are the old tape's and no
        // step is heard where they meet. Halfway through the fade it is 0.5.
        const auto share = 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * (float) i / (float) numFaded);
        auto& nearEnd = print[print.size() - 1 - i];

        print[i] = std::lerp (oldHead[i], print[i], share);
        nearEnd = std::lerp (oldTail[numFaded - 1 - i], nearEnd, share);
    }
}

void layOnTape (Engine& engine, int firstTrack, std::span<std::vector<float>> prints, const Placement& placement)
{
    const auto backwards = placement.speed < 0.0;
    // One access covers all the tracks of the print, from reading the old edges to marking the
    // undo step as stale.
    const ScopedTapeAccess access (engine.locks);

    for (auto track = firstTrack; auto& print : prints)
    {
        auto& tape = engine.reel.track (track++).getBuffer();
        // The tape then runs towards 0, so the sound has to begin at the highest sample. With a
        // start of 999, a print of 400 samples fills 600 to 999. It never reaches below 0, as the
        // room was start + 1.
        const auto start = backwards ? placement.start + 1 - (int) print.size() : placement.start;

        // Turned around only now, so that the print head has treated the sound in the order in
        // which it will be heard.
        if (backwards)
            std::ranges::reverse (print);

        blendEdges (print, tape, start, engine.reel.getSampleRate());
        tape.write (start, print);
    }

    // The history belongs to the message thread. The flag keeps a stale step from being undone until that gets to it.
    engine.status.undoStale = true;
    engine.notices.post ([&engine] { engine.edits.history.retireIfStale(); });
}

void setUpStrip (Engine& engine, const PrintRequest& request, int track, const char* nameSuffix)
{
    engine.parameters.track (track).monitorTape.setOn (true);

    if (request.autoName)
    {
        // The suffix comes after the cut: "Drumloop_120.wav" gives "Drumloop L" and "Drumloop R".
        const auto name = request.file.getFileNameWithoutExtension().substring (0, longestAutoName) + nameSuffix;
        // Track and name are copied, as the request may be gone by the time the message arrives.
        // The engine has to be there still.
        engine.notices.post ([&engine, track, name] { engine.parameters.setTrackName (track, name); });
    }
}

void setUpStrips (Engine& engine, const PrintRequest& request, bool isPair)
{
    setUpStrip (engine, request, request.track, isPair ? " L" : "");

    // A single print leaves the track's pan where it was.
    if (isPair)
    {
        setUpStrip (engine, request, request.track + 1, " R");
        engine.parameters.track (request.track).pan.set (-1.0f);
        engine.parameters.track (request.track + 1).pan.set (1.0f);
    }
}
} // namespace

// On the reel's last track a stereo file gives false, and channelsFor() then mixes it down instead
// of dropping a channel.
bool printsOntoTwoTracks (const Reel& reel, int track, PrintMode mode, int numFileChannels) noexcept
{
    return mode == PrintMode::splitStereo && numFileChannels > 1 && reel.hasTrack (track + 1);
}

juce::Result checkCanPrint (const Engine& engine, int track)
{
    if (engine.status.readOnlyMode)
        return juce::Result::fail ("Recording is disabled because this tape's sample rate does not match your "
                                   "hardware.\n\nUse 'Save As...' to convert the project first.");

    return engine.reel.hasTrack (track) ? juce::Result::ok() : juce::Result::fail ("The reel has no such track.");
}

juce::Result printAudioToTrack (Engine& engine, const PrintRequest& request)
{
    const juce::ScopedNoDenormals noDenormals;

    // The reel cannot change under this, while the callback runs on until the print is ready to be laid down.
    const juce::ScopedLock sameReel (engine.locks.saveLock);
    const auto sampleRate = engine.reel.getSampleRate();
    const Placement placement (engine, request);

    if (const auto checked = checkCanPrint (engine, request.track); checked.failed())
        return checked;

    if (placement.room < 1)
        return juce::Result::fail ("There is no tape left at that position.");

    const auto reader = openAsFarAsItGoes (request.file);
    // Tape at half speed passes 24000 of its 48000 samples in a second, so the file is converted
    // to 24000 Hz and sounds right when played at that speed. The sign does not matter here;
    // layOnTape() sees to the direction.
    auto source = reader == nullptr
                      ? std::nullopt
                      : PrintSource::read (*reader, channelsFor (engine.reel, request, (int) reader->numChannels),
                                           sampleRate * std::abs (placement.speed), placement.room);

    if (! source.has_value())
        return juce::Result::fail (request.file.getFileName().quoted() + " holds no audio that can be read.");

    PrintHead head (engine.parameters, sampleRate, request.drive);

    // Each signal takes the strip of the track that it is bound for. This changes only the samples
    // in memory, not the tape.
    for (auto track = request.track; auto& samples : source->tracks)
    {
        const auto& strip = engine.parameters.track (track++);
        head.record (samples, levelFor (request, source->peak), request.printChannel ? &strip : nullptr);

        if (request.tapePhysics)
            samples = head.playBack (samples);
    }

    layOnTape (engine, request.track, source->tracks, placement);
    setUpStrips (engine, request, source->tracks.size() > 1);
    return juce::Result::ok();
}
} // namespace corvan
