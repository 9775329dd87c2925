#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** What goes onto the tape of a file with several channels, in the order of the import panel's list. */
enum class PrintMode
{
    monoMixdown = 0,
    splitStereo = 1,
    leftOnly = 2,
    rightOnly = 3
};

struct PrintRequest
{
    juce::File file;

    /** From 0. */
    int track = 0;

    /** Where the print starts, as the counter reads it. */
    double counterSeconds = 0.0;

    PrintMode mode = PrintMode::monoMixdown;

    /** Linear factors: how hard the tape is driven, and the gain before that. */
    float drive = 1.0f, level = 1.0f;

    /** Otherwise the file is laid down so that it sounds right at the varispeed and in the direction that are set. */
    bool ignoreSpeed = false;

    /** Bakes in wow, flutter, defects and the playback chain. */
    bool tapePhysics = false;

    /** Bakes in the track's fader, trim and equaliser. */
    bool printChannel = false;

    /** Names the track after the file. */
    bool autoName = false;

    /** Turns a loud file down to peak at -6 dBFS, unless the speed is ignored. */
    bool leaveHeadroom = false;

    /** Of tape; 0 for the whole file. */
    double maxSeconds = 0.0;
};

/** Whether such a print takes `track` and the next one. Where it cannot, it is a mono mixdown. */
bool printsOntoTwoTracks (const Reel&, int track, PrintMode, int numFileChannels) noexcept;

/** Fails for a track that the reel lacks, and for a read-only reel, where no save would keep the print. */
[[nodiscard]] juce::Result checkCanPrint (const Engine&, int track);

/** Records a file onto the tape, as far as there is tape, and has the track monitor it. A pair is panned hard left and
    right. Earlier edits can no longer be undone. Nothing changes unless this succeeds.

    Any thread but the audio thread. The name follows from a message, ahead of any that the caller posts afterwards.
*/
[[nodiscard]] juce::Result printAudioToTrack (Engine&, const PrintRequest&);
} // namespace corvan
