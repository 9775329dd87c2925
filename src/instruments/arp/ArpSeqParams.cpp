/*
 * Holds the operations on the sequencer's pattern, which is a set of parallel arrays with one
 * entry per step. Resetting, clearing and storing cover all `maxSteps`, while randomizing and
 * humanizing stop at `seqLength`. The lists in XML are read leniently, so a partial one changes
 * just the steps it names.
 */
#include "instruments/arp/ArpSeqParams.h"

#include "instruments/dsp/Waves.h"

namespace corvan
{
namespace
{
// In the order of the choices of `syncDiv`, whose value is the index: 4 is "1/16" with 0.25, 10 is
// "1/8T" with a third.
constexpr std::array stepQuarterNotes { 4.0,  2.0,   1.0,     0.5,     0.25,    0.125,   3.0,
                                        0.75, 0.375, 2.0 / 3, 1.0 / 3, 1.0 / 6, 1.0 / 12 };

constexpr std::array initialNotes { 60, 60, 63, 67, 60, 60, 63, 70, 60, 60, 63, 67, 65, 63, 62, 60 };

template <typename Value>
using Steps = std::array<Relaxed<Value>, ArpSeqParams::maxSteps>;

template <typename Value>
juce::String listOf (const Steps<Value>& steps)
{
    juce::StringArray items;

    // The plus sign promotes a bool to int, so that it is written as 1 or 0.
    for (const auto& step : steps)
        items.add (juce::String (+step.get()));

    return items.joinIntoString (",");
}

template <typename Value>
void readList (Steps<Value>& steps, const juce::String& list, double lowest, double highest)
{
    const auto items = juce::StringArray::fromTokens (list, ",", {});

    // An index past the end yields an empty string, so "90,,110" sets steps 0 and 2 only. NaN must
    // be skipped, as clamping would let it through.
    for (auto i = 0; i < ArpSeqParams::maxSteps; ++i)
        if (const auto value = items[i].getDoubleValue(); items[i].isNotEmpty() && ! std::isnan (value))
            steps[(size_t) i] = (Value) std::clamp (value, lowest, highest);
}

/** From -1 to 1. */
float nextBipolar (juce::Random& random) noexcept
{
    return 2.0f * random.nextFloat() - 1.0f;
}
} // namespace

double ArpSeqParams::getQuarterNotesPerStep() const noexcept
{
    return stepQuarterNotes[(size_t) syncDiv.getInt()];
}

int ArpSeqParams::snapToScale (int note) const noexcept
{
    return scaleEnabled.isOn() ? nearestNoteInScale (scaleType.getInt(), scaleRoot.getInt(), note) : note;
}

void ArpSeqParams::clearPattern() noexcept
{
    stepActive.fill (false);
    stepVel.fill (100);
    stepGate.fill (0.9f);
    stepRatchet.fill (1);
}

void ArpSeqParams::resetPattern() noexcept
{
    clearPattern();

    for (size_t i = 0; i < maxSteps; ++i)
    {
        // The first 16 steps sound; the other 16 get the same notes but stay silent until switched
        // on.
        stepActive[i] = i < initialNotes.size();
        stepNote[i] = initialNotes[i % initialNotes.size()];
    }
}

void ArpSeqParams::randomizeSequence (juce::Random& random) noexcept
{
    const auto oneIn = [&random] (int chances) { return random.nextInt (chances) == 0; };
    auto walk = 0;

    for (size_t i = 0; i < (size_t) seqLength.getInt(); ++i)
    {
        // A leap affects this note alone: from a walk of 5 it may reach 17, and the next step goes
        // on from 5.
        const auto leap = oneIn (8) ? (random.nextBool() ? 12 : -12) : 0;
        const auto note = seqRoot.getInt() + std::clamp (walk + leap, -12, 24);

        stepNote[i] = snapToScale (std::clamp (note, 0, numMidiNotes - 1));
        stepActive[i] = ! oneIn (6);
        // The end of a JUCE range is excluded: this gives 70 to 123, the ratchets 2 to 4 and the
        // walk's moves -4 to 4.
        stepVel[i] = random.nextInt ({ 70, 124 });
        stepGate[i] = 0.7f + 0.3f * nextBipolar (random);
        stepRatchet[i] = oneIn (10) ? random.nextInt ({ 2, maxRatchet + 1 }) : 1;

        walk = std::clamp (walk + random.nextInt ({ -4, 5 }), -7, 12);
    }
}

void ArpSeqParams::humanize (juce::Random& random) noexcept
{
    for (size_t i = 0; i < (size_t) seqLength.getInt(); ++i)
    {
        // Each group of four gets +14, -10, 0, -10. This adds to the current velocity, so repeated
        // calls accumulate.
        const auto accent = i % 4 == 0 ? 14 : i % 2 != 0 ? -10 : 0;
        stepVel[i] = std::clamp (stepVel[i] + juce::roundToInt (22.0f * nextBipolar (random)) + accent, 1, 127);
        stepGate[i] = std::clamp (stepGate[i] + 0.3f * nextBipolar (random), 0.15f, 1.0f);
    }
}

void ArpSeqParams::writeSteps (juce::XmlElement& element) const
{
    element.setAttribute ("stepVel", listOf (stepVel));
    element.setAttribute ("stepGate", listOf (stepGate));
    element.setAttribute ("stepRatchet", listOf (stepRatchet));
    element.setAttribute ("stepActive", listOf (stepActive));
    element.setAttribute ("stepNote", listOf (stepNote));
}

void ArpSeqParams::readSteps (const juce::XmlElement& element)
{
    // A missing attribute reads as an empty list and changes nothing.
    readList (stepVel, element.getStringAttribute ("stepVel"), 1, 127);
    readList (stepGate, element.getStringAttribute ("stepGate"), 0, 1);
    readList (stepRatchet, element.getStringAttribute ("stepRatchet"), 1, maxRatchet);
    readList (stepActive, element.getStringAttribute ("stepActive"), 0, 1);
    readList (stepNote, element.getStringAttribute ("stepNote"), 0, numMidiNotes - 1);
}
} // namespace corvan
