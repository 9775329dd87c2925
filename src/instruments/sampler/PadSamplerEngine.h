#pragma once

#include "instruments/sampler/PadLooper.h"
#include "instruments/sampler/PadVoice.h"

namespace corvan
{
/** Eight sample pads and a looper. Their sounds are kept in the kit file (SamplerKit.h), not with the reel. */
class PadSamplerEngine final : public Instrument
{
public:
    PadSamplerEngine();

    /** Any thread. Served at the start of the next block; an index that names no pad is ignored. */
    void triggerPad (int index) noexcept;
    void releasePad (int index) noexcept;

    ControlSet& getControls() noexcept override { return params; }
    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;
    void followTransport (const SyncEvents& sync) noexcept override { looper.followTransport (sync); }

    /** Loads the kit file, whatever the element holds. */
    void readState (const juce::XmlElement&) override;

    PadSamplerParams params;
    SamplerPads pads;
    PadLooper looper { params };

    /** The pad that takes the next note-on as its note. Once this reads -1 again, the new notes can be saved. */
    std::atomic<int> learnPad { -1 };

private:
    std::optional<int> padFor (int note) const noexcept;
    void learn (int index, int note) noexcept;
    void handle (const juce::MidiMessage&, int offset) noexcept;
    void takeRequests() noexcept;
    void playLive (const PadLooper::Hit&) noexcept;
    void play (const PadLooper::Hit&) noexcept;
    void renderWithLoop (juce::AudioBuffer<float>&, int startSample, int numSamples) noexcept;

    std::array<PadVoice, numSamplerPads> voices;
    std::array<bool, numSamplerPads> heldByLooper {};
    Relaxed<unsigned> triggerMask, releaseMask;
};
} // namespace corvan
