/*
 * Holds a fixed array of tracks, of which the track count shows the first few, and swaps whole
 * tapes in and out of them. Whatever needs new tape allocates it first and swaps afterwards, so
 * running out of memory leaves the old tape in place. The position is kept in samples, so a new
 * rate means converting it, and prepareTracks() then passes that rate to every track, shown or
 * not.
 */
#include "engine/tape/Reel.h"

namespace corvan
{
namespace
{
constexpr double shortestTapeSamples = 1024.0, longestTapeSamples = 2.0e9;

/** A defect across all tracks is a little wider than asked for, and twice as deep. */
constexpr float brushWidening = 1.2f, brushDeepening = 2.0f;
} // namespace

double reelSecondsForChoice (int tapeLengthIndex) noexcept
{
    constexpr std::array minutes { 5, 10, 20, 30, 45, 60 };
    // A choice outside the list falls back to 10 minutes, or 600 seconds.
    return 60.0
           * minutes[juce::isPositiveAndBelow (tapeLengthIndex, minutes.size()) ? (std::size_t) tapeLengthIndex : 1];
}

Reel::Reel() : allTracks (maxTracks)
{
    prepareTracks (sampleRate);
}

int Reel::lengthSamplesFor (double seconds, double rate) noexcept
{
    // Rounding must not take a sample off a length that was itself worked out from samples.
    const auto samples = seconds * rate + 1.0e-3;
    // The upper limit still fits an int. 0.01 seconds at 48000 gives 480 samples and is raised to
    // 1024, and a NaN fails the comparison and gets the shortest tape too.
    return (int) (samples > shortestTapeSamples ? std::min (samples, longestTapeSamples) : shortestTapeSamples);
}

bool Reel::isLaidOutFor (double otherSampleRate) const noexcept
{
    return getLengthSamples() > 0 && isSameSampleRate (sampleRateOrFallback (otherSampleRate), sampleRate);
}

bool Reel::prepare (double deviceRate, double defaultSeconds)
{
    const auto newRate = sampleRateOrFallback (deviceRate);

    if (! isLaidOutFor (newRate))
    {
        const auto seconds = getLengthSamples() > 0 ? getLengthSeconds() : defaultSeconds;

        if (! blankTapes (0, numTracks, lengthSamplesFor (seconds, newRate)))
            return false;

        // getPositionSeconds() divides by the old rate, so this has to come before prepareTracks()
        // stores the new one. Position 96000 at 48000 is 2 seconds, and becomes 88200 at 44100.
        position = getPositionSeconds() * newRate;
    }

    prepareTracks (newRate);
    return true;
}

bool Reel::replaceTape (int newNumTracks, double newRate, int lengthSamples)
{
    // At a rate of 1 the seconds are samples, so the length only passes through the limits: 48000
    // stays 48000, and 100 becomes 1024.
    if (! blankTapes (0, newNumTracks, lengthSamplesFor (lengthSamples, 1.0)))
        return false;

    for (auto& each : allTracks)
    {
        each.getDefects().clearDefects();
        each.getDefects().assumeAge (0.0f);
    }

    prepareTracks (sampleRateOrFallback (newRate));
    position = 0.0;
    return true;
}

bool Reel::exchangeTapesWith (Reel& other)
{
    TapeBuffer blankClick;

    // This is the one step that can fail, so it comes before any track is touched. The new click
    // tape takes its length from the other reel, which still has its own tapes here.
    if (clickOn)
    {
        if (! blankClick.allocate (other.getLengthSamples()))
            return false;

        clickTrack.getBuffer().swapWith (blankClick);
    }

    for (int i = 0; i < maxTracks; ++i)
    {
        track (i).getBuffer().swapWith (other.track (i).getBuffer());

        auto& defects = track (i).getDefects();
        const auto& read = other.track (i).getDefects();
        // The map is emptied first because only cells that differ from 0 are copied. The other
        // reel's map is read, not changed.
        defects.clearDefects();

        for (int cell = 0; cell < DefectMap::numCells; ++cell)
            for (int band = 0; band < numTapeBands; ++band)
                if (const auto value = read.get (cell, band); value != 0.0f)
                    defects.set (cell, band, value);
    }

    // The counts change places as the tapes did, so that each reel's count matches the tapes it
    // now holds.
    const int newNumTracks = other.numTracks;
    other.numTracks = numTracks.get();
    numTracks = newNumTracks;
    prepareTracks (other.getSampleRate());
    position = 0.0;
    return true;
}

bool Reel::setNumTracks (int newNumTracks)
{
    // The first track that gets new tape. Going from 4 to 8 tracks keeps 4 and blanks the rest;
    // going from 8 to 4 also keeps 4, and allocates nothing.
    const auto kept = std::clamp (newNumTracks, 1, getNumTracks());

    if (! blankTapes (kept, newNumTracks, getLengthSamples()))
        return false;

    for (auto& each : std::span (allTracks).subspan ((std::size_t) kept))
    {
        each.getDefects().clearDefects();
        each.getDefects().assumeAge (0.0f);
        each.prepare (sampleRate);
    }

    return true;
}

/** All the memory is found before any tape is given up. Starting from the first track includes the click track. */
bool Reel::blankTapes (int firstTrack, int newNumTracks, int lengthSamples)
{
    newNumTracks = std::clamp (newNumTracks, 1, maxTracks);
    std::array<TapeBuffer, maxTracks> blanks;
    TapeBuffer blankClick;

    for (auto i = firstTrack; i < newNumTracks; ++i)
        if (! blanks[(std::size_t) i].allocate (lengthSamples))
            return false;

    if (firstTrack == 0 && clickOn)
    {
        if (! blankClick.allocate (lengthSamples))
            return false;

        clickTrack.getBuffer().swapWith (blankClick);
    }

    // Runs past the new count on purpose: the blanks there were never allocated, so tracks that
    // the reel no longer has give up their tape. The old tapes end up in the local array and go
    // when it does.
    for (auto i = firstTrack; i < maxTracks; ++i)
    {
        auto& tape = track (i).getBuffer();
        tape.swapWith (blanks[(std::size_t) i]);
        // Fresh blank tape counts as saved, so it does not make the reel dirty.
        tape.markSaved (tape.getRevision());
    }

    numTracks = newNumTracks;
    return true;
}

void Reel::prepareTracks (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    clickTrack.prepare (newSampleRate);

    for (auto& each : allTracks)
        each.prepare (newSampleRate);
}

bool Reel::addClickTrack()
{
    // When the click is already on, nothing is allocated and its tape stays. The flag is set last,
    // so getClickTrack() offers the track only once it has tape.
    if (! clickOn && clickTrack.getBuffer().allocate (getLengthSamples()))
    {
        clickTrack.prepare (sampleRate);
        clickOn = true;
    }

    return clickOn;
}

void Reel::removeClickTrack()
{
    // Turned off before the tape goes, the reverse of the order in addClickTrack().
    clickOn = false;
    TapeBuffer none;
    clickTrack.getBuffer().swapWith (none);
}

void Reel::setPositionSamples (double samples) noexcept
{
    // The tape may be wound past its end, up to maxReelSeconds, or to its full length if that is
    // longer. Negative positions and NaN become 0.
    position =
        samples > 0.0 ? std::min (samples, std::max (maxReelSeconds * sampleRate, (double) getLengthSamples())) : 0.0;
}

int Reel::getLongestExtent() const noexcept
{
    auto longest = 0;

    for (const auto& each : tracks())
        longest = std::max (longest, each.getBuffer().getWrittenExtent());

    return longest;
}

bool Reel::anyTrackArmed() const noexcept
{
    return std::ranges::any_of (tracks(), &TapeTrack::isArmed);
}

void Reel::toggleArmed (int index) noexcept
{
    if (hasTrack (index))
        track (index).setArmed (! track (index).isArmed());
}

bool Reel::anyTrackDirty() const noexcept
{
    return std::ranges::any_of (tracks(), [] (const TapeTrack& each) { return each.getBuffer().isDirty(); });
}

void Reel::clearDirtyFlags() noexcept
{
    for (auto& each : allTracks)
        each.getBuffer().markSaved (each.getBuffer().getRevision());
}

void Reel::clearTrack (int index)
{
    if (hasTrack (index))
        track (index).getBuffer().clear();
}

float Reel::getPeakHold (int index) const noexcept
{
    return hasTrack (index) ? track (index).getMeter().getPeakHold() : 0.0f;
}

int Reel::getClipCount (int index) const noexcept
{
    return hasTrack (index) ? track (index).getMeter().getClipCount() : 0;
}

void Reel::stampDefectOnAllTracks (float fraction, int band, DefectKind kind, float radiusSeconds,
                                   float strength) noexcept
{
    // A fraction of 0.5 lands at the middle of the map. A radius of 1 second becomes 1.2, and a
    // strength of 0.3 becomes 0.6.
    const Defect defect { (double) fraction * DefectMap::lengthSeconds, band, kind, radiusSeconds * brushWidening,
                          strength * brushDeepening };

    for (auto& each : tracks())
        each.getDefects().stampDefect (defect);
}

void Reel::clearAllDefects() noexcept
{
    for (auto& each : tracks())
        each.getDefects().clearDefects();
}
} // namespace corvan
