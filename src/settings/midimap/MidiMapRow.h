#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** One binding of the MIDI map window: what drives what, whether the instruments still hear it, and its removal. */
class MidiMapRow : public juce::Component
{
public:
    static constexpr int height = 34;

    MidiMapRow (Engine&, const MidiBinding&, juce::LookAndFeel&);

    MidiLearnKey getKey() const noexcept { return binding.key; }

    /** Lights the row as its controller moves; the light fades on its own. */
    void flash();
    void fade();

    /** "Auto (passes)" or "Auto (blocked)": what the engine does with this row's messages in Auto mode. */
    static juce::String describeAutoMode (const MidiBinding&, bool hostedInstrumentLoaded);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    enum Item
    {
        automatic = 1,
        alwaysPass,
        neverPass
    };

    MidiMap& map;
    const MidiBinding binding;
    juce::Label source, target;
    juce::ComboBox passMode;
    juce::TextButton remove { juce::String::fromUTF8 ("\xc3\x97") };
    float flashLevel = 0.0f;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMapRow)
};
} // namespace corvan
