/*
 * Draws the common face of the two sampled pianos and reports on their sound library while it is
 * not ready. Each concrete editor only supplies a title, a preset key and attribute names; the
 * base class creates the controls from them and places them in layOut(). followEngine() compares
 * the library's state with the last one seen and asks for a repaint, and paint() reads the state
 * afresh to draw the message and the progress bar.
 */
#include "editors/synths/ElectricPianoEditors.h"

#include "appearance/Fonts.h"
#include "editors/synths/KeyboardValueText.h"
#include "instruments/keys/ElectricPianos.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
InstrumentEditor::Design keyboardDesign (const juce::String& title, const juce::String& presetKey)
{
    return { .title = title,
             .presetKey = presetKey,
             .width = 1350,
             .height = 480,
             .marginShare = 0.083333336f,
             .contentShare = 0.833333f,
             .captionHeight = 10.0f,
             .barY = 45,
             .titleY = 37,
             .valueText = formatPianoValue };
}

ElectricPianoEditor::ElectricPianoEditor (SpoolvaneDelayAudioProcessor& processor,
                                          std::shared_ptr<InstrumentPlugin> entry, const juce::String& title,
                                          const juce::String& presetKey, juce::StringArray knobAttributes,
                                          const juce::String& sustainAttribute)
    : InstrumentEditor (processor, std::move (entry), keyboardDesign (title, presetKey)),
      knobs (std::move (knobAttributes)),
      sustain (sustainAttribute)
{
    // The same list creates the knobs here and places them in layOut(), so a subclass names each
    // knob just once.
    for (const auto& attribute : knobs)
        addKnob (attribute);

    addToggle (sustain);
    takeDesignSize();
}

void ElectricPianoEditor::layOut()
{
    const auto m = leftMargin(), c = contentWidth();
    const juce::Rectangle panel (m + 15, 137, c - 30, 175);

    sections.push_back ({ .title = "TONE & MODULATION", .area = panel });
    layOutKnobColumns (knobs, panel);
    // Half of its width of 130 is taken off the middle, so the button is centred under the panel,
    // 30 below its bottom edge at 137 + 175 = 312.
    place (sustain, { m + c / 2 - 65, 342, 130, 32 });
}

const SoundPack* ElectricPianoEditor::pack() const
{
    if (entry == nullptr)
        return nullptr;

    // Looked up on each call instead of being kept, so no pointer outlives an engine that has
    // gone. An engine of another type also gives null.
    const auto* piano = dynamic_cast<const ElectricPiano*> (entry->engine.get());
    return piano != nullptr ? &piano->getPack() : nullptr;
}

void ElectricPianoEditor::followEngine()
{
    const auto* library = pack();
    const auto loading = library != nullptr && library->isLoading();
    const auto loaded = library != nullptr && library->isLoaded();

    // packLoadingSeen adds one repaint on the tick after loading ends, which removes the bar or,
    // if the load failed, shows the status text. Once the state is steady and nothing loads, no
    // tick repaints.
    if (loading || loaded != packLoadedSeen || packLoadingSeen)
    {
        packLoadingSeen = loading;
        packLoadedSeen = loaded;
        repaint();
    }
}

void ElectricPianoEditor::paint (juce::Graphics& g)
{
    InstrumentEditor::paint (g);

    const auto* library = pack();

    if (entry == nullptr || entry->engine == nullptr || sections.empty())
        return;

    const auto loading = library != nullptr && library->isLoading();
    const auto loaded = library != nullptr && library->isLoaded();

    // A library that is ready needs no message; one that is loaded but loading again still shows
    // its progress, in green instead of amber.
    if (loaded && ! loading)
        return;

    const auto panel = sections.front().area;
    const auto colour = juce::Colour (loaded ? 0xff5aff5a : 0xffffc04a);
    // A negative progress counts as 0, so the bar never gets a negative width. At 0.42 the text
    // says 42% and the bar is 280 * 0.42 = 117.6 wide.
    const auto progress = library != nullptr ? std::max (0.0f, library->getProgress()) : 0.0f;
    const auto text = loading ? "Loading sounds... " + juce::String (juce::roundToInt (progress * 100.0f)) + "%"
                      : library != nullptr ? library->getStatusText()
                                           : juce::String();

    g.setColour (colour);
    g.setFont (boldFont (12.0f));
    g.drawText (text, panel.getX(), panel.getY() - 26, panel.getWidth(), 18, juce::Justification::centred);

    if (! loading)
        return;

    const juce::Rectangle<float> bar ((float) (panel.getCentreX() - 140), (float) (panel.getY() - 6), 280.0f, 4.0f);
    // The cast picks the overload that takes alpha from 0 to 255; a float would be read as 0 to 1.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x40));
    g.fillRoundedRectangle (bar, 2.0f);
    g.setColour (colour);
    g.fillRoundedRectangle (bar.withWidth (280.0f * progress), 2.0f);
}

BuiltInWurlitzerEditor::BuiltInWurlitzerEditor (SpoolvaneDelayAudioProcessor& processor,
                                                std::shared_ptr<InstrumentPlugin> entry)
    : ElectricPianoEditor (
        processor, std::move (entry), "QVZ BRINDLE PIANO", presetKeys::reedPiano,
        { "brindleVol", "brindleVel", "brindleVar", "brindleVibRate", "brindleVibDepth", "brindleSpread" },
        "brindleLatch")
{
}

BuiltInRhodesEditor::BuiltInRhodesEditor (SpoolvaneDelayAudioProcessor& processor,
                                          std::shared_ptr<InstrumentPlugin> entry)
    : ElectricPianoEditor (
        processor, std::move (entry), "QVZ TESSIT PIANO", presetKeys::tinePiano,
        { "tessitVol", "tessitVel", "tessitVar", "tessitMech", "tessitTremRate", "tessitTremDepth", "tessitSpread" },
        "tessitLatch")
{
}
} // namespace corvan
