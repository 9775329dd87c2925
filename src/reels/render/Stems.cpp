/*
 * Renders tracks and aux returns to a file each, in a single offline pass. renderStems() opens the
 * folder, takes the save lock and runs the renderer with a StemsToFiles as its destination. There
 * outputsOf() points a track's strip at a bus of its own, and take() applies the mix bus gain to
 * the buses and appends them to their files. Both kinds of stem share one numbering: channels
 * below maxTracks are tracks, those from maxTracks on are aux returns.
 */
#include "reels/render/Stems.h"

#include "reels/render/RenderFile.h"
#include "support/SafeNames.h"

#include <deque>

namespace corvan
{
namespace
{
// In the order of the buses' aux returns, since the position here decides which of them a file
// gets.
constexpr std::array<const char*, numAuxReturns> auxFileNames { "Aux_1_Reverb.wav", "Aux_2_Delay.wav" };

// Track 2 with the name "Bass/DI" gives "03_Track_3_Bass_DI.wav". With no name, or one that
// childNamed() turns down, it is "03_Track_3.wav". The number keeps tracks of the same name apart.
juce::String stemName (const juce::File& folder, int track, const juce::String& trackName)
{
    const auto numbered = juce::String::formatted ("%02d_Track_%d", track + 1, track + 1);
    // Characters are replaced by position, so both strings must stay equally long.
    const auto name = trackName.replaceCharacters (" \\/|:*?\"<>", "__________");
    const auto named = name.isEmpty() ? std::nullopt : childNamed (folder, numbered + "_" + name + ".wav");
    return named ? named->getFileName() : numbered + ".wav";
}

class StemsToFiles final : public OfflineRenderer::Destination
{
public:
    StemsToFiles (const Engine& engine, const StemsRequest& request, const std::shared_ptr<const OpenFolder>& folder)
        : gain (mixBusGain (engine.parameters))
    {
        const auto sampleRate = engine.reel.getSampleRate();

        for (const auto& [track, name] : request.tracks)
        {
            if (engine.reel.hasTrack (track))
            {
                stems.emplace_back (track, folder, stemName (request.folder, track, name), sampleRate);
                // Having channels is also the mark by which outputsOf() knows that this track gets
                // a file.
                trackBuses[(std::size_t) track].setSize (2, engine.rack.host.blockSize, false, true);
            }
        }

        // The first aux return gets channel maxTracks and the next one maxTracks + 1; take()
        // subtracts maxTracks again to find the bus.
        for (auto channel = maxTracks; const auto* name : auxFileNames)
            stems.emplace_back (channel++, folder, name, sampleRate);
    }

    StripOutputs outputsOf (Buses& buses, int track) override
    {
        // The sends are set for every track, with a file or without, so that the aux returns hold
        // the whole mix's effects.
        StripOutputs outputs { .sends = { buses.auxSends.getWritePointer (0), buses.auxSends.getWritePointer (1) } };

        if (auto& bus = trackBuses[(std::size_t) track]; bus.getNumChannels() > 0)
        {
            bus.clear();
            outputs.left = bus.getWritePointer (0);
            outputs.right = bus.getWritePointer (1);
        }

        return outputs;
    }

    // False only when no file took the block. One that fails does not keep the others from being
    // written, as append() is called for each of them.
    bool take (Block& block, juce::Range<int> frames) override
    {
        auto anyWritten = false;

        for (auto& [channel, file] : stems)
        {
            auto& bus = channel < maxTracks ? trackBuses[(std::size_t) channel]
                                            : block.buses.auxReturns[(std::size_t) (channel - maxTracks)];
            bus.applyGain (gain);
            anyWritten |= file.append (bus, frames);
        }

        return anyWritten;
    }

    /** Returns the first failure. */
    juce::Result finish()
    {
        auto result = juce::Result::ok();

        // finish() stands in the initialiser of the condition, so it runs for every stem, even
        // after one has failed.
        for (auto& stem : stems)
            if (const auto finished = stem.file.finish(); result.wasOk())
                result = finished;

        return result;
    }

    void finishUnlessReplacing()
    {
        for (auto& stem : stems)
            stem.file.finishUnlessReplacing();
    }

private:
    struct Stem
    {
        Stem (int mixerChannel, std::shared_ptr<const OpenFolder> folder, const juce::String& name, double sampleRate)
            : channel (mixerChannel),
              file (std::move (folder), name, sampleRate)
        {
        }

        int channel;
        RenderFile file;
    };

    // Read once as the render is set up, so all stems get the same gain from start to end.
    const float gain;
    // A deque grows at its end without moving the stems that it holds, so a RenderFile need not be
    // movable.
    std::deque<Stem> stems;

    /** Without channels for a track that gets no file. */
    std::array<juce::AudioBuffer<float>, maxTracks> trackBuses;
};
} // namespace

StemsRequest StemsRequest::forAllTracks (const Engine& engine, const juce::File& folder, juce::Range<double> range,
                                         std::shared_ptr<const OpenFolder> opened)
{
    StemsRequest request { folder, range, {}, std::move (opened) };

    // A track without a name gets an entry too, and stemName() then goes by its number.
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        request.tracks[track] = engine.parameters.getTrackName (track);

    return request;
}

juce::Result renderStems (Engine& engine, const StemsRequest& request, const ProgressCallback& progress)
{
    auto folder = request.opened;

    if (folder == nullptr)
    {
        // A failure here shows below, when the folder turns out not to be open.
        std::ignore = request.folder.createDirectory();
        folder = std::make_shared<const OpenFolder> (request.folder, Links::follow);
    }

    if (! folder->isOpen())
        return juce::Result::fail ("The folder " + request.folder.getFileName().quoted() + " could not be created.");

    // The rate and the tracks that the files are opened for have to last.
    const juce::ScopedLock sameReel (engine.locks.saveLock);
    StemsToFiles destination (engine, request, folder);

    const auto played =
        OfflineRenderer (engine, OfflineRenderer::Purpose::stems, request.range).run (destination, progress);

    if (played.wasOk())
        return destination.finish();

    // The reason why the render stopped is what the caller gets, whatever becomes of the short
    // files.
    destination.finishUnlessReplacing();
    return played;
}
} // namespace corvan
