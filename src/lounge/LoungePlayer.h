#pragma once

#include "engine/DeferredCall.h"
#include "engine/mix/MixGuest.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
/** Plays a lounge tape into the machine's output, through a read-ahead buffer that a thread of its own fills. The deck
    operations are for the message thread; the mix is the audio thread's, which neither waits nor allocates.
*/
class LoungePlayer : public MixGuest
{
public:
    static constexpr float mixGain = 0.8f;

    LoungePlayer();
    ~LoungePlayer() override;

    /** Replaces the tape and starts it. False, with the player left empty, for a file that no reader opens. */
    bool loadFile (const juce::File&);

    void play();
    void stop();
    void returnToZero() { setPositionSeconds (0.0); }
    void skipSeconds (double seconds) { setPositionSeconds (std::max (0.0, getPositionSeconds() + seconds)); }

    double getPositionSeconds() const;
    void setPositionSeconds (double);

    /** Of the loaded file; 0 while there is none. */
    double getDurationSeconds() const noexcept { return durationSeconds; }

    /** Any thread. */
    bool isPlaying() const noexcept { return playing; }

    /** Message thread, after a tape has played to its end and returned to its start. */
    std::function<void()> onTapeEnded;

    void prepare (double sampleRate, int maxBlockSize) override;
    void mixInto (juce::AudioBuffer<float>& mix, int numSamples) noexcept override;

private:
    void tapeHasEnded();

    juce::TimeSliceThread readingThread { "Lounge Audio Thread" };
    std::unique_ptr<juce::AudioFormatReaderSource> source;
    juce::AudioTransportSource transport;
    juce::AudioBuffer<float> mixBuffer;
    std::atomic<bool> playing { false };
    double durationSeconds = 0.0;
    DeferredCall tapeEnded { [this] { tapeHasEnded(); } };
};
} // namespace corvan
