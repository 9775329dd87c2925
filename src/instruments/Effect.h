#pragma once

#include "instruments/EffectSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** The built-in effects, by the number that reels store. */
enum class EffectType
{
    none = 0,
    reverb = 1,
    tapeEcho = 2,
    optoComp = 3,
    lineAmp = 4,
    equalizer = 5,
    multiModulator = 6,
    fetComp = 7,
    harlowAmp = 8,
    penmarAmp = 9,
    tuner = 10
};

/** A built-in effect as an insert slot or an aux return sees it. */
class Effect
{
public:
    virtual ~Effect() = default;

    /** The controls that act on this effect, in the order of its panel. */
    virtual std::vector<Control*> getControls() = 0;

    /** While nothing renders. A rate not above 0 means 44,100. */
    virtual void prepare (double sampleRate, int maxBlockSize) = 0;

    /** Drops what still rings, so that the next block starts from silence at the current settings. */
    virtual void reset() noexcept = 0;

    /** Audio thread. Works in place on two channels of at most the prepared length, by the current `settings`. */
    virtual void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept = 0;

    /** Audio thread. For a block whose input is known to be silent: once nothing rings inside either, moves on as
        process() would over it, which leaves the silence as it is, and returns true. Otherwise, or for an effect that
        cannot tell, does nothing and returns false.
    */
    virtual bool rest (int /*numSamples*/, double /*tempoBpm*/) noexcept { return false; }

    /** Audio thread. In place of rest() once it has returned true, for blocks as long in which nothing is heard and
        the settings stand as they were: only what moves beneath a rung-out tail moves on.
    */
    virtual void coast (int /*numSamples*/) noexcept {}

    /** Message thread. The effect's share of its element in the rack state. */
    virtual void writeState (juce::XmlElement& element) const { settings.writeState (element); }
    virtual void readState (const juce::XmlElement& element) { settings.readState (element); }

    EffectSettings settings;
};
} // namespace corvan
