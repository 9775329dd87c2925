#pragma once

#include "instruments/sampler/SampleSlot.h"
#include "support/Control.h"

namespace corvan
{
inline constexpr int numSamplerPads = 8;

/** The MIDI note of the first pad in a new sampler; the others follow it. */
inline constexpr int firstPadNote = 36;

constexpr bool isPadIndex (int index) noexcept
{
    return index >= 0 && index < numSamplerPads;
}

/** One pad: its sample, its settings under their names in kit files, and what it is doing. */
struct SamplerPad : ControlSet
{
    using Kind = ControlSpec::Kind;

    bool holdsSample() const { return sample.get() != nullptr; }

    /** Takes a new sound, centred, untrimmed and gated. Pitch and gain stay. */
    void assign (Sample);

    /** Empties the pad and resets its settings. Its note stays. */
    void clear();

    /** The pad's element in a kit file, complete but for where its audio is. */
    std::unique_ptr<juce::XmlElement> describe (int index) const;

    SampleSlot sample;

    Control pitch { *this, { .attribute = "pitch", .caption = "PITCH", .range = { -24, 24, 1 } } };
    Control gain { *this, { .attribute = "gain", .caption = "GAIN", .range = { 0, 2, 0.01f }, .initial = 1 } };
    Control pan { *this, { .attribute = "pan", .caption = "PAN", .range = { -1, 1, 0.01f } } };
    Control trimStart { *this, { .attribute = "ts", .caption = "IN" } };
    Control trimEnd { *this, { .attribute = "te", .caption = "OUT", .initial = 1 } };

    /** With neither, the pad is gated: it sounds while it is held. */
    Control oneShot { *this, { .attribute = "oneshot", .caption = "ONE-SHOT", .kind = Kind::toggle } };
    Control loop { *this, { .attribute = "loop", .caption = "LOOP", .kind = Kind::toggle } };

    /** Kit files carry it along; playback does not depend on it. */
    Control loopBars { *this, { .attribute = "loopbars", .range = { 0, 16 } } };

    Relaxed<int> note;

    /** Written by the audio thread: the frame being played or -1, whether the pad is held, and the block's peak. */
    Relaxed<double> playPosition { -1.0 };
    Relaxed<bool> playing;
    Relaxed<float> outputLevel;
};

using SamplerPads = std::array<SamplerPad, numSamplerPads>;
} // namespace corvan
