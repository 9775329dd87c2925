#pragma once

#include "editors/sampler/KitSaver.h"
#include "editors/sampler/SamplerLooks.h"
#include "instruments/sampler/SamplerPad.h"

namespace corvan
{
/** The row under the waveform: the selected pad's name, PITCH, GAIN and PAN, its mode, LOAD and CLEAR. Edits go
    straight to the pad; the kit is written after a drag ends, after a pause in typing, and after each click.
    Message thread.
*/
class SelectedPadControls
{
public:
    /** `findPad` gives the selected pad, or nullptr without a sampler. */
    SelectedPadControls (juce::Component& owner, KitSaver&, std::function<SamplerPad*()> findPad, int& selectedPad);
    ~SelectedPadControls();

    /** GATE, LOOP or ONE-SHOT. */
    static juce::String modeText (const SamplerPad&);

    /** Shows the pad, changing only what differs; a slider in the user's hand is left alone. */
    void show (const SamplerPad&);

    void colour (const SamplerPalette&);

    juce::Label padInfoLabel { "padInfo" }, pitchCaption { "PITCH", "PITCH" }, gainCaption { "GAIN", "GAIN" },
        panCaption { "PAN", "PAN" };
    juce::Slider pitchSlider { "PITCH" }, gainSlider { "GAIN" }, panSlider { "PAN" };
    juce::TextButton modeButton { "GATE" }, loadButton { "LOAD" }, clearButton { "CLEAR" };

private:
    void setUp (juce::Component& owner, juce::Slider&, double low, double high, double step, int decimals);
    void edited (juce::Slider&);
    void cycleMode();

    KitSaver& saver;
    std::function<SamplerPad*()> findPad;
    const int& selectedPad;
    ValueFontLNF valueLook;
};
} // namespace corvan
