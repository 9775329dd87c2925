/*
 * Edits the click: tempo, by bar or by tapping, then metre, subdivision and volume. Tempo, metre
 * and subdivision go to the metronome together through applyClickSettings, which reads them back
 * from the controls. The volume takes another way, as an attachment ties its bar straight to a
 * parameter. The constructor fills the controls from the engine without notifying, so opening the
 * tab changes no setting.
 */
#include "settings/panel/ClickTab.h"

#include "appearance/Fonts.h"
#include "settings/panel/SettingsWidgets.h"

namespace corvan
{
namespace
{
constexpr double slowestTappedBpm = 40.0, fastestTappedBpm = 240.0;
constexpr std::array numerators { 1, 2, 3, 4, 5, 6, 7, 8, 9, 12 };
constexpr std::array denominators { 2, 4, 8, 16 };
constexpr int rowHeight = 25, contentWidth = 280;
} // namespace

// The attachment refers to the slider, so whoever keeps the pointer must let it go before the
// slider is destroyed.
std::unique_ptr<juce::SliderParameterAttachment> makeClickVolumeAttachment (Parameters& parameters,
                                                                            juce::Slider& slider)
{
    return attach (parameters, "CLICK_VOL", slider);
}

ClickTab::ClickTab (Engine& machine) : engine (machine)
{
    const auto addField = [this] (juce::Label& label, const char* text)
    { addLabel (*this, label, text, plainFont (12.0f), settingsColours::fieldLabel); };

    addField (tempoLabel, "BPM");
    addField (volumeLabel, "VOLUME");
    addField (signatureLabel, "SIGNATURE");

    addBar (*this, tempo);
    tempo.setRange (slowestTappedBpm, fastestTappedBpm, 0.01);
    tempo.setNumDecimalPlacesToDisplay (2);
    const double bpm = engine.tempo.projectTempo;
    // A project tempo of 0 or less shows as 120. The bar holds values to its range, so 300 shows
    // as 240.
    tempo.setValue (bpm > 0.0 ? bpm : 120.0, juce::dontSendNotification);
    tempo.customSnap = [] (double attempted) { return std::round (attempted); };
    tempo.onDragEnd = [this] { applyClickSettings(); };

    // Each change prints the whole click afresh, which is too much for every step of a drag.
    tempo.onValueChange = [this]
    {
        // A typed value is applied at once, while a drag waits for onDragEnd and is applied once.
        // The true makes a press on a child of the bar count as well.
        if (! tempo.isMouseButtonDown (true))
            applyClickSettings();
    };

    addKey (*this, tap, keyLook).onClick = [this] { tapTempo(); };

    addBar (*this, volume);
    volume.setRange (0.0, 1.0);
    volumeAttachment = makeClickVolumeAttachment (engine.parameters, volume);

    for (auto [index, value] = std::pair { 1, numerators.begin() }; value != numerators.end(); ++index, ++value)
        numerator.addItem (juce::String (*value), index);

    const int storedNumerator = engine.tempo.meterNumerator;
    // A stored numerator below 1 counts as 4. The position found is the item's index, so 12
    // selects index 9.
    const auto* shown = std::ranges::find (numerators, storedNumerator < 1 ? 4 : storedNumerator);

    // A metre from a reel may have a numerator that is not listed; then no item is selected, and it is kept.
    if (shown != numerators.end())
        numerator.setSelectedItemIndex ((int) (shown - numerators.begin()), juce::dontSendNotification);

    for (auto [index, value] = std::pair { 1, denominators.begin() }; value != denominators.end(); ++index, ++value)
        denominator.addItem ("/ " + juce::String (*value), index);

    const int storedDenominator = engine.tempo.meterDenominator;
    // The ids follow the order of denominators. A value that is not listed shows as / 4, and the
    // next change of any setting here sends that 4 to the metronome.
    denominator.setSelectedId (storedDenominator == 2    ? 1
                               : storedDenominator == 8  ? 3
                               : storedDenominator == 16 ? 4
                                                         : 2,
                               juce::dontSendNotification);

    subdivision.addItemList ({ "No Subdiv", "1/8 Notes", "1/16 Notes" }, 1);
    subdivision.setSelectedId ((int) engine.metronome.getSubdivision() + 1, juce::dontSendNotification);

    for (auto* box : { &numerator, &denominator, &subdivision })
    {
        box->onChange = [this] { applyClickSettings(); };
        addAndMakeVisible (box);
    }
}

ClickTab::~ClickTab()
{
    tap.setLookAndFeel (nullptr);
}

int ClickTab::chosenNumerator() const
{
    const auto index = numerator.getSelectedItemIndex();
    // With nothing selected the index is -1 and the engine's own numerator is sent back. A reel in
    // 11/8 thus keeps its 11 when only the tempo is changed.
    return index >= 0 ? numerators[(std::size_t) index] : engine.tempo.meterNumerator.get();
}

void ClickTab::applyClickSettings()
{
    // Ids start at 1 and the array at 0. An empty box has id 0, which would give -1, so both codes
    // are held at 0 or above.
    const auto denominatorIndex = std::clamp (denominator.getSelectedId() - 1, 0, (int) denominators.size() - 1);
    const auto subdivisionCode = std::max (0, subdivision.getSelectedId() - 1);

    engine.metronome.setClickSettings (tempo.getValue(), chosenNumerator(),
                                       denominators[(std::size_t) denominatorIndex],
                                       (ClickSubdivision) subdivisionCode);
}

void ClickTab::tapTempo (juce::int64 nowMs)
{
    if (const auto bpm = taps.tap (nowMs))
    {
        // The first taps may give no tempo yet, and then nothing changes. A tapped 300 is held at
        // 240. The bar is set silently because its onValueChange could apply the settings too, and
        // the click would be printed twice.
        tempo.setValue (std::clamp (*bpm, slowestTappedBpm, fastestTappedBpm), juce::dontSendNotification);
        applyClickSettings();
    }
}

void ClickTab::resized()
{
    // The block is centred: a tab 400 wide puts it at 60. The tempo row fills the 280 exactly,
    // with the tap key from 234 to 280, so a wider field there needs a larger contentWidth.
    const auto x = (getWidth() - contentWidth) / 2;

    tempoLabel.setBounds (x, 40, 40, rowHeight);
    tempo.setBounds (x + 50, 40, 178, rowHeight);
    tap.setBounds (x + 234, 40, 46, rowHeight);
    volumeLabel.setBounds (x, 80, 48, rowHeight);
    volume.setBounds (x + 50, 80, 230, rowHeight);
    signatureLabel.setBounds (x, 120, 80, rowHeight);
    numerator.setBounds (x + 90, 120, 60, rowHeight);
    denominator.setBounds (x + 160, 120, 60, rowHeight);
    subdivision.setBounds (x, 160, 280, rowHeight);
}
} // namespace corvan
