/*
 * Builds a slider and a caption for each entry of the knob table and ties the slider to the bench
 * through the entry's pointer to its field. Turning a knob writes the field through the entry's
 * limit, and refreshFromBench() brings the fields back to the knobs silently. One index serves the
 * table, the knobs and the captions, so the table's order also sets the layout.
 */
#include "loopbench/face/KnobPanel.h"

#include "appearance/widgets/Sliders.h"
#include "loopbench/LoopKnobs.h"

namespace corvan
{
namespace
{
/** Where the knobs' names stand on the face. */
constexpr float captionY = 416.0f;

struct KnobFace
{
    KnobText text;
    const char* tooltip;
};

KnobFace faceOf (LoopControl control)
{
    using enum LoopControl;

    switch (control)
    {
        case input: return { KnobText::percent, "How hot the signal hits the record head." };
        case age: return { KnobText::percentOfRange, "How worn the tape is. Dropouts, dirt and a duller top end." };
        case autoAge: return { KnobText::percent, "Wears the tape a little more the longer it runs. Off at zero." };
        case noise:
            return { KnobText::percent,
                     "Tape hiss. It gets recorded into the loop for good, so set it before you record." };
        case wow: return { KnobText::percentOfRange, "Slow pitch drift, like a tired reel." };
        case flutter: return { KnobText::percent, "Fast pitch scrape, faster and finer than wow." };
        case drive: return { KnobText::percentOfRange, "Pushes the tape harder for warmth and grit." };
        case headGap:
            return { KnobText::milliseconds,
                     "Space between the record and play heads. Wider gives more wobble, tighter stays steady." };
        case speed: return { KnobText::percent, "Tape speed. Faster tape also makes the defects hit harder." };
        case dubVolume:
            return { KnobText::percent, "How much of the loop survives each lap while you overdub with SOS. 100% "
                                        "holds forever, lower fades it away, higher builds it up." };
        // Any control without a case above ends here, so a new one shows a percentage and this
        // tooltip until it gets its own.
        default: return { KnobText::percent, "Level leaving the bench." };
    }
}

// Between these two, both excluded, the speed snaps to exactly double: 1.97 becomes 2.0, while
// 1.96 stays.
constexpr double doubleSpeedLow = 1.96, doubleSpeedHigh = 2.04;
} // namespace

KnobPanel::KnobPanel (BenchParts& benchParts) : parts (benchParts)
{
    for (const auto& spec : loopKnobs())
    {
        std::unique_ptr<juce::Slider> knob;

        if (spec.control == LoopControl::speed)
        {
            auto detented = std::make_unique<DetentedSlider>();
            detented->customSnap = [] (double value)
            { return value > doubleSpeedLow && value < doubleSpeedHigh ? 2.0 : value; };
            // With noModifiers, JUCE resets the knob on a double-click only. The other knobs also
            // reset on a single click with Alt held.
            detented->setDoubleClickReturnValue (true, 1.0, juce::ModifierKeys::noModifiers);
            knob = std::move (detented);
        }
        else
        {
            knob = std::make_unique<juce::Slider>();
            knob->setDoubleClickReturnValue (true, spec.defaultValue, juce::ModifierKeys::altModifier);
        }

        const auto look = faceOf (spec.control);
        styleKnob (*knob, 62);
        knob->setNormalisableRange ({ spec.range.start, spec.range.end, 0.0, spec.range.skew });
        setKnobText (*knob, look.text, spec.range.start, spec.range.end);

        // The first face puts the table's defaults into the bench, and later faces take what it
        // holds. The silent setting triggers no handler, so the limited value is written to the
        // field by hand.
        const auto value = parts.firstFace ? (double) spec.defaultValue : (double) (parts.state.*spec.field).get();
        setKnobSilently (*knob, value);
        parts.state.*spec.field = spec.limit (value);

        // The table entry is held by reference, so the table has to outlive the panel. The raw
        // slider pointer stays good after the move below, which hands over ownership but leaves
        // the slider where it is.
        knob->onValueChange = [this, &spec, slider = knob.get()]
        { parts.state.*spec.field = spec.limit (slider->getValue()); };

        knob->setTooltip (look.tooltip);
        knob->setComponentID (juce::String (spec.caption).removeCharacters (" "));
        knob->setName (spec.caption);
        addAndMakeVisible (*knob);

        auto label = std::make_unique<juce::Label>();
        setUpLabel (*this, *label, spec.caption, juce::Justification::centred);

        knobs.push_back (std::move (knob));
        labels.push_back (std::move (label));
    }
}

void KnobPanel::refreshFromBench()
{
    for (size_t index = 0; index < knobs.size(); ++index)
        setKnobSilently (*knobs[index], (parts.state.*loopKnobs()[index].field).get());
}

void KnobPanel::restyle (const BenchPalette& palette)
{
    for (auto& knob : knobs)
        colourKnob (*knob, palette);

    for (auto& label : labels)
    {
        label->setColour (juce::Label::textColourId, palette.softTextOnPanel (217, captionY));
        label->setFont (benchFont (13.0f));
    }
}

void KnobPanel::resized()
{
    for (int index = 0; index < (int) knobs.size(); ++index)
    {
        // Columns are 104 pixels apart, so index 3 has its caption at x 342 and its knob at 352.
        // Both are centred on the same line, at 80 for index 0. The caption's middle, 408 + 16 /
        // 2, is captionY.
        place (*labels[(size_t) index], { 30 + 104 * index, 408, 100, 16 });
        place (*knobs[(size_t) index], { 40 + 104 * index, 424, 80, 98 });
    }
}
} // namespace corvan
