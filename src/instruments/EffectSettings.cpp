#include "instruments/EffectSettings.h"

namespace corvan
{
ControlSpec EffectSettings::amount (const char* attribute, const char* caption, float initial)
{
    return { .attribute = attribute, .caption = caption, .initial = initial };
}

ControlSpec EffectSettings::measure (const juce::String& attribute, const char* caption,
                                     juce::NormalisableRange<float> range, const char* unit, float initial)
{
    return { .attribute = attribute, .caption = caption, .range = range, .unit = unit, .initial = initial };
}

ControlSpec EffectSettings::toggle (const char* attribute, const char* caption, bool initial)
{
    return {
        .attribute = attribute, .caption = caption, .kind = ControlSpec::Kind::toggle, .initial = (float) initial
    };
}

ControlSpec EffectSettings::choice (const char* attribute, const char* caption, const juce::StringArray& choices,
                                    int initial)
{
    return { .attribute = attribute,
             .caption = caption,
             .kind = ControlSpec::Kind::integer,
             .range = { 0, (float) choices.size() - 1, 1 },
             .choices = choices,
             .initial = (float) initial };
}

EffectSettings::EqBand EffectSettings::band (int index, float hz, float q)
{
    const juce::String number (index);

    return { { *this, measure ("eqFreq" + number, "FREQ", { 20, 20000, 0, 0.2f }, "Hz", hz) },
             { *this, measure ("eqGain" + number, "GAIN", { -18, 18 }, "dB", 0) },
             { *this, measure ("eqQ" + number, "Q", { 0.1f, 10, 0, 0.3f }, "", q) } };
}
} // namespace corvan
