/*
 * Builds the frequency, gain and Q controls of one equalizer band, with its index in their
 * attributes: 2 gives eqFreq2, eqGain2 and eqQ2.
 */
#include "instruments/EffectSettings.h"

namespace corvan
{
EffectSettings::EqBand EffectSettings::band (int index, float hz, float q)
{
    const juce::String number (index);

    return { { *this, panel::knob ("eqFreq" + number, {}, "FREQ", hz, { 20, 20000, 0, 0.2f }, "Hz") },
             { *this, panel::knob ("eqGain" + number, {}, "GAIN", 0, { -18, 18 }, "dB") },
             { *this, panel::knob ("eqQ" + number, {}, "Q", q, { 0.1f, 10, 0, 0.3f }) } };
}
} // namespace corvan
