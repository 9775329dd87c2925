/*
 * Shows one binding as a row: its source and target as text, a box for the pass mode and a key
 * that removes it. The row keeps its own copy of the binding and names it to the map by key and
 * target together. Both edits go to the map and leave the copy as it was. The light is a level
 * that flash sets to 1 and repeated calls to fade bring down, so the row's owner must supply those
 * calls.
 */
#include "settings/midimap/MidiMapRow.h"

#include "appearance/Fonts.h"
#include "settings/MidiNames.h"

namespace corvan
{
namespace
{
constexpr int margin = 8, removeWidth = 30, comboWidth = 156, gap = 8, labelGap = 10, longestSource = 200;
constexpr float fadePerTick = 0.08f;

const juce::Colour rowFill { 0xff1c1f22 }, flashGreen { 0xff4a7f4a }, targetText { 0xffc8d2d8 },
    removeText { 0xff8f2f24 };

// The numbers must match the private Item enum of MidiMapRow. Anything else, including the 0 of a
// box with no selection, becomes automatic.
MidiPassMode passModeOf (int item)
{
    return item == 2 ? MidiPassMode::alwaysPass : item == 3 ? MidiPassMode::neverPass : MidiPassMode::automatic;
}
} // namespace

juce::String MidiMapRow::describeAutoMode (const MidiBinding& binding, bool hostedInstrumentLoaded)
{
    const auto blocked = passesMidiEventFilter (binding.key, binding.target.startsWith ("INST_"),
                                                hostedInstrumentLoaded, MidiPassMode::automatic);
    return blocked ? "Auto (blocked)" : "Auto (passes)";
}

MidiMapRow::MidiMapRow (Engine& engine, const MidiBinding& shown, juce::LookAndFeel& look)
    : map (engine.midi.map),
      binding (shown)
{
    source.setText (describeMidiSource (binding.key), juce::dontSendNotification);
    source.setColour (juce::Label::textColourId, juce::Colours::white);
    source.setFont (boldFont (13.0f));

    target.setText (describeMidiTarget (engine.parameters, binding.target), juce::dontSendNotification);
    target.setColour (juce::Label::textColourId, targetText);
    target.setFont (plainFont (13.0f));
    target.setTooltip (binding.target);

    // The look belongs to the caller and is not let go here, so it must outlive the row.
    passMode.setLookAndFeel (&look);
    passMode.addItem (describeAutoMode (binding, engine.rack.instruments.anyRackSlotLoaded()), automatic);
    passMode.addItem ("Always pass", alwaysPass);
    passMode.addItem ("Never pass", neverPass);
    passMode.setSelectedId (binding.passMode == MidiPassMode::alwaysPass  ? alwaysPass
                            : binding.passMode == MidiPassMode::neverPass ? neverPass
                                                                          : automatic,
                            juce::dontSendNotification);
    passMode.setTooltip (
        "Whether your instruments still receive this message.\n\nAuto: passed on unless something would act on it "
        "twice. Pedals (sustain, sostenuto, soft) are always passed on.\nAlways pass: the instrument hears it no "
        "matter what.\nNever pass: only this mapping reacts.");
    passMode.onChange = [this]
    { map.setMidiPassMode (binding.key, binding.target, passModeOf (passMode.getSelectedId())); };

    remove.setLookAndFeel (&look);
    remove.setColour (juce::TextButton::textColourOffId, removeText);
    remove.setTooltip ("Remove this mapping");

    // The removal rebuilds every row, this one included, so it waits until the click is over.
    remove.onClick = [this]
    {
        // Key and target are copied, and the map is captured itself, not through the row. If a
        // rebuild replaces the row before the message arrives, the weak reference is null and the
        // request is dropped, as with a second quick click.
        juce::MessageManager::callAsync (
            [&map = map, key = binding.key, targetId = binding.target, alive = juce::WeakReference<MidiMapRow> (this)]
            {
                if (alive != nullptr)
                    map.removeMidiBinding (key, targetId);
            });
    };

    for (auto* child : std::initializer_list<juce::Component*> { &source, &target, &passMode, &remove })
        addAndMakeVisible (child);
}

void MidiMapRow::flash()
{
    flashLevel = 1.0f;
    repaint();
}

void MidiMapRow::fade()
{
    if (flashLevel > 0.0f)
    {
        // From 1, twelve calls leave 0.04 and the thirteenth is held at 0. After that an idle row
        // asks for no more repaints.
        flashLevel = std::max (0.0f, flashLevel - fadePerTick);
        repaint();
    }
}

void MidiMapRow::paint (juce::Graphics& g)
{
    // A lit row is green alone, at most 0.55 opaque, over whatever lies behind the row; the normal
    // fill returns once the level is down to 0.01.
    g.setColour (flashLevel > 0.01f ? flashGreen.withAlpha (flashLevel * 0.55f) : rowFill);
    g.fillRoundedRectangle (getLocalBounds().reduced (1).toFloat(), 4.0f);
}

void MidiMapRow::resized()
{
    auto area = getLocalBounds().withTrimmedLeft (margin).withTrimmedRight (margin);
    const auto labelArea = [&] (juce::Rectangle<int> column) { return column.withY (4).withHeight (getHeight() - 8); };
    const auto keyArea = [&] (juce::Rectangle<int> column) { return column.withY (5).withHeight (getHeight() - 10); };

    // The order of the cuts sets the columns, from the right edge inwards, and the target takes
    // the rest. A row 748 wide has 732 inside its margins and 528 left after key, box and gaps:
    // 200 for the source, 328 for the target. Below 400 the two labels share the rest equally.
    remove.setBounds (keyArea (area.removeFromRight (removeWidth)));
    area.removeFromRight (gap);
    passMode.setBounds (keyArea (area.removeFromRight (comboWidth)));
    area.removeFromRight (labelGap);
    source.setBounds (labelArea (area.removeFromLeft (std::min (area.getWidth() / 2, longestSource))));
    target.setBounds (labelArea (area));
}
} // namespace corvan
