/*
 * Answers a hosted plug-in's question about the song's position from the reel's sample count, the
 * project tempo and the transport's flags, worked out afresh at each call.
 */
#include "engine/sync/TapePlayHead.h"

namespace corvan
{
TapePlayHead::TapePlayHead (const TransportStatus& transportStatus, const Tempo& projectTempo, const Reel& openReel)
    : status (transportStatus),
      tempo (projectTempo),
      reel (openReel)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TapePlayHead::getPosition() const
{
    // Read once, so that the tempo, the position and the loop points of one answer agree even if
    // the tempo changes meanwhile. At 120 bpm, 3 seconds are 3 / 60 * 120 = 6 quarter notes.
    const double bpm = tempo.projectTempo;
    const auto inQuarterNotes = [bpm] (double seconds) { return seconds / 60.0 * bpm; };
    const auto samples = reel.getPositionSamples();
    const auto seconds = samples / reel.getSampleRate();

    PositionInfo position;
    position.setBpm (bpm);
    position.setTimeSignature (TimeSignature { tempo.meterNumerator, tempo.meterDenominator });
    position.setTimeInSeconds (seconds);
    position.setTimeInSamples ((std::int64_t) samples);
    position.setPpqPosition (inQuarterNotes (seconds));
    position.setIsPlaying (status.isRolling());
    position.setIsRecording (status.isRecording());
    position.setIsLooping (status.loopActive);

    if (position.getIsLooping())
        position.setLoopPoints (
            LoopPoints { inQuarterNotes (status.loopInSeconds), inQuarterNotes (status.loopOutSeconds) });

    return position;
}
} // namespace corvan
