#pragma once

#include "engine/tape/Reel.h"
#include "support/AudioFiles.h"

/** The tapes and their defects as a reel's files hold them. Not for the audio thread. */
namespace corvan
{
inline constexpr int trackFileBits = 16;

/** What was recorded and a second more. The tape may be recording meanwhile. False when a write failed. */
[[nodiscard]] bool writeTrack (const TapeBuffer&, double sampleRate, AudioFileWriter&);

enum class TrackFileState
{
    sound,
    missing,
    cutOff,
    unreadable,

    /** Whoever read it asked to stop before the end. What was read is on the tape. */
    stopped
};

/** Told of each piece of a track that has been read, in samples of the tape. False stops the reading. */
using TrackPieceRead = std::function<bool (int numSamples)>;

/** Onto blank tape: as much of the file's first channel as fits, resampled if need be. A file that is missing or
    unreadable leaves it blank, and so does a link, which is not followed. What is read counts as recorded up to a second before the end of what the file holds,
    or to its last sound if that is later. So writeTrack() gives back a file of the same length, or a longer one when
    it was short or its sound runs into its last second, but never one longer than the tape.
*/
TrackFileState readTrack (const juce::File&, TapeBuffer&, double sampleRate, const TrackPieceRead& = {});

/** The largest file that writeTrack() gives for a tape of that rate and length. */
juce::int64 largestTrackFileBytes (double sampleRate, double lengthSeconds);

/** Whether the file is one that writeTrack() could have written for a tape of that rate and length: a 16-bit mono WAV
    file at that rate, whose header claims what its size holds. Only the header is read, and no link is followed.
*/
bool isWrittenTrack (const juce::File&, double sampleRate, double lengthSeconds);

/** Before a track's file is replaced. One that cannot be read may still hold a take, so it gets another name. */
[[nodiscard]] juce::Result setAsideIfUnreadable (const juce::File&);

/** A zlib stream, despite the file's name: for each track a count of cells, and then the cells. */
void writeDefects (const Reel&, juce::OutputStream&);

/** The largest file that writeDefects() gives. */
juce::int64 largestDefectsFileBytes();

/** Into cleared maps. Takes what there is, however many tracks and cells that may be, but follows no link. */
void readDefects (const juce::File&, Reel&);
} // namespace corvan
