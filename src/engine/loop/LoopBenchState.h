#pragma once

#include "engine/loop/LoopControls.h"
#include "engine/loop/LoopSignalPath.h"
#include "instruments/Instrument.h"
#include "support/Constants.h"

namespace corvan
{
/** One stereo tape loop machine: its settings, its tape and its transport.

    Its face only stores settings and requests, which the next block takes up, and reads what the last one left.
*/
class LoopBenchState : public LoopSettings
{
public:
    /** While nothing renders. The loop is kept when neither the rate nor the longest loop changes. */
    void prepare (double sampleRate, double capacitySeconds);

    /** While nothing renders. Stops, and frees the tape. */
    void reset();

    /** Tapes for `swapTapes` that hold the first `length` frames. One channel goes onto both. */
    LoopTapes makeTapes (const juce::AudioBuffer<float>&, int length) const;

    /** While nothing renders. Stops, drops whatever was waiting to start, and hands the old tapes back. */
    void swapTapes (LoopTapes&, bool stereo) noexcept;

    /** Rendering thread. A missing input is silent; the output has two channels and sets the block's length. */
    void render (std::array<const float*, 2> inputs, juce::AudioBuffer<float>& output) noexcept;

    /** Rendering thread. Under DAW SYNC, waits for the tape machine's launch and then plays. */
    void followTransport (const SyncEvents&) noexcept;

    /** Any thread, like the other requests. Closes a running capture, which then goes on in that way. */
    void command (LoopTransport) noexcept;

    /** Enters a transport, or starts a capture, in the block that begins nearest to so many frames from now. */
    void cue (LoopTransport, bool startsCapture, double waitFrames) noexcept;
    void cancelCue() noexcept { cueing = false; }

    /** Each is lowered by the block that takes it up. A capture records a new loop of open length. */
    std::atomic<bool> clearRequest { false }, rewindRequest { false }, captureRequest { false };

    /** In frames; it is the whole tape during a capture, whose end sets it to a multiple of `quantGrid`. */
    Relaxed<int> loopLength;
    Relaxed<double> quantGrid;

    LoopMidiInbox midiInbox;

    LoopTransport getTransport() const noexcept { return transport; }
    bool isCapturing() const noexcept { return capturing; }
    bool isCueing() const noexcept { return cueing; }

    /** Of the record head, in frames, within the loop: a loop shortened under a stopped head wraps it round, as the
        next block of a rolling one does.
    */
    double getPosition() const noexcept { return wrapIntoLoop (position, lengthInUse()); }

    double getSampleRate() const noexcept { return sampleRate; }
    double getCapacitySeconds() const noexcept { return capacitySeconds; }
    int getCapacityFrames() const noexcept { return tapes[0].capacity(); }

    /** Of the output, falling from block to block. */
    Relaxed<float> peakLevel, peakLeft, peakRight;

    /** Message thread, also while the bench records, like all that follows. */
    const LoopTapes& getTapes() const noexcept { return tapes; }
    bool hasLoop() const noexcept { return tapes[0].recordedLength > 0 || tapes[1].recordedLength > 0; }

    /** The loop as far as it has been recorded, in one channel for MONO and otherwise in two. */
    juce::AudioBuffer<float> copyLoop() const;

    /** A playing machine of its own that sounds like this one, or nullptr when no loop is recorded. */
    std::unique_ptr<LoopBenchState> makeOfflineBenchCopy() const;

    const LoopDefects& getDefects() const noexcept { return defects; }

    /** A place is a share of the loop, from 0 to 1. */
    void paintLoopDefect (double place, int band, DefectKind, float radiusSeconds, float strength) noexcept;
    void eraseLoopDefects (double place, double radiusSeconds) noexcept;

    /** Towards the start of the loop. */
    void shiftLoopDefects (int frames) noexcept;
    void clearLoopDefects() noexcept;

    /** Shows a change of SEAM at once, which a stopped bench would otherwise leave until it next runs. */
    void updateLoopSeam() noexcept;

private:
    static constexpr int noCommand = -1;

    void takeRequests (int numFrames) noexcept;
    void countCueDown (int numFrames) noexcept;
    void erase() noexcept;
    void startCapture() noexcept;
    void cancelCapture() noexcept;
    void closeLoopCapture (LoopTransport next) noexcept;
    void dropRequests() noexcept;
    void meter (const juce::AudioBuffer<float>& output, float fall) noexcept;

    int limitLength (double frames) const noexcept;
    int lengthInUse() const noexcept;
    double loopSeconds() const noexcept { return lengthInUse() / sampleRate; }

    Relaxed<double> sampleRate { fallbackSampleRate }, capacitySeconds { 30.0 };
    LoopTapes tapes;
    LoopTapeChannels channels;
    LoopDefects defects { channels };
    LoopSignalPath path { *this, tapes, channels };

    std::atomic<LoopTransport> transport { LoopTransport::stop };
    LoopTransport lastTransport = LoopTransport::stop;
    Relaxed<double> position;

    std::atomic<bool> capturing { false };
    std::atomic<int> pendingCommand { noCommand };
    int savedLoopLength = 0;

    std::atomic<bool> cueing { false };
    Relaxed<double> cueSamples;
    Relaxed<LoopTransport> cueCommand { LoopTransport::play };
    Relaxed<bool> cueCapture;
};
} // namespace corvan
