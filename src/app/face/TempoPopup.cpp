/*
 * A small panel for the project tempo and the click volume. The volume slider is attached to its
 * parameter, whereas the tempo goes by hand: dragging, typing and tapping all end in applyTempo(),
 * which takes its value from the slider. The slider is thus the one place where a new tempo is
 * held and limited to the metronome's range.
 */
#include "app/face/TempoPopup.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "engine/Engine.h"
#include "settings/panel/ClickTab.h"

namespace corvan
{
namespace
{
constexpr int margin = 10, rowHeight = 22, tapWidth = 48;
constexpr int tempoRowY = 25, volumeRowY = 72;
} // namespace

TempoPopup::TempoPopup (Engine& machine) : engine (machine)
{
    addSlider (tempoSlider);
    addSlider (volumeSlider);
    volumeAttachment = makeClickVolumeAttachment (engine.parameters, volumeSlider);

    tempoSlider.setRange (Metronome::slowestBpm, Metronome::fastestBpm, 1.0);
    // Shows the current tempo silently, as merely opening the panel must not set it again.
    tempoSlider.setValue (engine.tempo.projectTempo, juce::dontSendNotification);
    // Changes during a drag are held back below, so the final value is applied here, once.
    tempoSlider.onDragEnd = [this] { applyTempo(); };

    // Every new tempo prints the click afresh, which is too much for each step of a drag.
    tempoSlider.onValueChange = [this]
    {
        if (! tempoSlider.isMouseButtonDown (true))
            applyTempo();
    };

    tapButton.setLookAndFeel (&tapLook);
    tapButton.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    tapButton.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    tapButton.onClick = [this] { tap(); };
    addAndMakeVisible (tapButton);

    // Comes last because it triggers resized(), which places the controls set up above.
    setSize (250, 112);
}

void TempoPopup::addSlider (juce::Slider& slider)
{
    using juce::Slider;
    const auto minimal = minimalLook() != nullptr;

    slider.setSliderStyle (minimal ? Slider::LinearHorizontal : Slider::LinearBar);
    slider.setTextBoxStyle (Slider::TextBoxRight, false, 52, 20);
    slider.setColour (Slider::trackColourId, juce::Colour (0xff1abc9c));
    slider.setColour (Slider::textBoxTextColourId, juce::Colours::white);
    slider.setColour (Slider::textBoxOutlineColourId, juce::Colours::grey.withAlpha (minimal ? 0.0f : 0.5f));

    if (! minimal)
        slider.setColour (Slider::backgroundColourId, juce::Colour (0xff222222));

    addAndMakeVisible (slider);
}

void TempoPopup::tap()
{
    // A tap that yields no tempo leaves everything as it was.
    if (const auto bpm = tapTempo.tap ((juce::int64) juce::Time::getMillisecondCounterHiRes()))
    {
        // Set silently and then applied by hand, so the tempo is passed on once, after the slider
        // has limited and rounded it.
        tempoSlider.setValue (*bpm, juce::dontSendNotification);
        applyTempo();
    }
}

void TempoPopup::applyTempo()
{
    // The meter is handed back unchanged; only the tempo is new.
    engine.metronome.setProjectTempo (tempoSlider.getValue(), engine.tempo.meterNumerator,
                                      engine.tempo.meterDenominator);
}

void TempoPopup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1a1a1a));
    g.setColour (juce::Colours::white);
    g.setFont (boldFont (11.0f));

    for (auto [title, rowY] : { std::pair { "TEMPO (BPM)", tempoRowY }, { "METRONOME VOLUME", volumeRowY } })
        g.drawText (title, margin, rowY - 17, getWidth() - 2 * margin, 15, juce::Justification::centredLeft);
}

void TempoPopup::resized()
{
    juce::Rectangle row { margin, tempoRowY, getWidth() - 2 * margin, rowHeight };

    // The volume slider takes the full row, so it must be placed before the tap key is cut from
    // it. At a width of 250 the row is 230 wide; the key takes 48 and a gap 6, leaving 176 for the
    // tempo.
    volumeSlider.setBounds (row.withY (volumeRowY));
    tapButton.setBounds (row.removeFromRight (tapWidth));
    tempoSlider.setBounds (row.withTrimmedRight (6));
}
} // namespace corvan
