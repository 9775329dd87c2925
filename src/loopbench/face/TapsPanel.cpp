/*
 * Builds a row of one key and six knobs for each tap and keeps them in step with the engine's taps
 * in parts.state. Delay knobs go through parts.tempo, which may answer with a different time from
 * the one asked for, while the other knobs write straight into the tap's fields. On a first face
 * the constructor pushes defaults into the engine; on a later one it takes up the values already
 * there. After that, refresh follows the lamp, the SOS hold and the delays, and refreshFromBench
 * reads everything again when the bench's contents have changed.
 */
#include "loopbench/face/TapsPanel.h"

#include "loopbench/LoopKnobs.h"

namespace corvan
{
namespace
{
/** Where the middles of the ECHO and FEEDBACK captions lie on the face. */
constexpr float echoCaptionY = 587.0f, feedbackCaptionY = 685.0f;

// These values index tapKnobs, knobLefts and a row's knobs, so the order has to match in all of
// them. The delay must stay at 0, because refreshFromBench starts at column 1 to pass over it.
enum Column
{
    delay,
    level,
    pan,
    low,
    mid,
    high
};

// The pointer to member lets one loop tie every column to its own field of whichever tap is in
// hand.
struct TapKnob
{
    double minimum, maximum, skew;
    KnobText text;
    Relaxed<float> LoopTap::*field;
};

// The table is static because the knobs' callbacks keep references to its entries long after the
// constructor has returned. A skew of 0.45 gives short delays more of the knob's travel: halfway
// round lies at 0.5^(1/0.45), about 21% of the way from the shortest gap to the longest.
const std::array<TapKnob, TapsPanel::knobsPerTap>& tapKnobs()
{
    using namespace loopTapRanges;
    static const std::array<TapKnob, TapsPanel::knobsPerTap> knobs { {
        { shortestGapMs, longestGapMs, 0.45, KnobText::delay, &LoopTap::gapMs },
        { 0.0, 1.0, 1.0, KnobText::percent, &LoopTap::level },
        { -1.0, 1.0, 1.0, KnobText::pan, &LoopTap::pan },
        { -equaliserDb, equaliserDb, 1.0, KnobText::decibels, &LoopTap::lowDb },
        { -equaliserDb, equaliserDb, 1.0, KnobText::decibels, &LoopTap::midDb },
        { -equaliserDb, equaliserDb, 1.0, KnobText::decibels, &LoopTap::highDb },
    } };
    return knobs;
}

// Taps count from 0, so the delays default to 350, 550 and 750 ms, and the pans to centre, hard
// left and hard right. The three tone columns fall through to 0 dB.
double defaultOf (int tap, int column)
{
    switch (column)
    {
        case delay: return 150.0 + 200.0 * (tap + 1);
        case level: return loopTapRanges::defaultLevel;
        case pan: return tap == 0 ? 0.0 : tap == 1 ? -1.0 : 1.0;
        default: return 0.0;
    }
}

// Indexed by tap and by column in resized, so there must be an entry for each tap and for each of
// the knobsPerTap columns.
constexpr int rowTops[] { 589, 677, 765 };
constexpr int knobLefts[] { 649, 723, 797, 871, 945, 1020 };
const juce::Rectangle<int> lampArea { 1157, 582, 10, 10 };
} // namespace

TapsPanel::TapsPanel (BenchParts& benchParts) : parts (benchParts)
{
    auto& state = parts.state;

    for (int tap = 0; tap < (int) rows.size(); ++tap)
    {
        auto& row = rows[(size_t) tap];
        auto& engineTap = state.taps[(size_t) tap];

        setUpKey (*this, row.key, "TAP " + juce::String (tap + 1),
                  "An extra playback head, for a delay tap. The repeats only build while you are recording.",
                  parts.keyLook, true);

        // A first face starts with its taps off. A later face leaves them alone, so opening the
        // panel again does not switch off a tap in use.
        if (parts.firstFace)
            engineTap.on = false;

        row.key.setToggleState (engineTap.on, juce::dontSendNotification);
        // Both captured references outlive the constructor: the tap belongs to parts.state and the
        // key to the panel's own rows.
        row.key.onClick = [&engineTap, &key = row.key] { engineTap.on = key.getToggleState(); };

        for (int column = 0; column < knobsPerTap; ++column)
        {
            const auto& spec = tapKnobs()[(size_t) column];
            auto knob = std::make_unique<juce::Slider>();
            styleKnob (*knob, 60);
            knob->setNormalisableRange ({ spec.minimum, spec.maximum, 0.0, spec.skew });
            // A double click returns the knob to its default, and so does a single click with Alt
            // held.
            knob->setDoubleClickReturnValue (true, defaultOf (tap, column), juce::ModifierKeys::altModifier);

            const auto value = parts.firstFace ? defaultOf (tap, column) : (double) (engineTap.*spec.field).get();

            if (column == delay)
            {
                knob->textFromValueFunction = [this] (double ms) { return parts.tempo.formatTapDelay (ms); };
                knob->valueFromTextFunction = [&spec] (const juce::String& text)
                { return readKnobValue (KnobText::delay, text, spec.minimum, spec.maximum); };
                // The tempo code has the last word on the time. If the knob asks for 480 ms and
                // 500 comes back, the knob moves to 500; an answer of 480.3 is within half a
                // millisecond and leaves it where it is. The move is silent, so it does not call
                // this handler again.
                knob->onValueChange = [this, tap, slider = knob.get()]
                {
                    const auto shown = parts.tempo.setTapDelay (tap, slider->getValue());

                    if (std::abs (shown - slider->getValue()) > 0.5)
                        slider->setValue (shown, juce::dontSendNotification);
                };
                setKnobSilently (*knob, parts.tempo.setTapDelay (tap, value));
            }
            else
            {
                setKnobText (*knob, spec.text, spec.minimum, spec.maximum);
                knob->onValueChange = [&engineTap, &spec, slider = knob.get()]
                { engineTap.*spec.field = (float) slider->getValue(); };
                setKnobSilently (*knob, value);
                // The field is written directly, so a first face's default reaches the engine
                // without relying on the knob's callback. On a later face this stores the same
                // value back.
                engineTap.*spec.field = (float) value;
            }

            addAndMakeVisible (*knob);
            // Moving the pointer leaves the slider itself where it is, so the raw pointer in its
            // callback and the panel's child entry stay valid.
            row.knobs[(size_t) column] = std::move (knob);
        }
    }

    styleKnob (echoFeedback, 56);
    echoFeedback.setRange (0.0, mostEchoFeedback);
    echoFeedback.setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);
    // The text shows twice the stored value, so 0.25 reads as 50%. Typed text is read on a scale
    // of 0 to 1 and then halved, which undoes the doubling.
    echoFeedback.textFromValueFunction = [] (double v) { return juce::String (juce::roundToInt (v * 200.0)) + "%"; };
    echoFeedback.valueFromTextFunction = [] (const juce::String& text)
    { return readKnobValue (KnobText::percent, text, 0.0, 1.0) / 2.0; };
    setKnobSilently (echoFeedback, state.echoFeedback.get());
    echoFeedback.onValueChange = [this] { parts.state.echoFeedback = (float) echoFeedback.getValue(); };
    echoFeedback.setTooltip ("Feeds the taps back into the record head, so the repeats print onto the loop and pile up "
                             "while you record. Higher gives more repeats. Switched off during SOS.");
    echoFeedback.setComponentID ("ECHOFB");
    addAndMakeVisible (echoFeedback);

    setUpKey (*this, tapSync, "TAP SYNC",
              "Lock the tap delay times to the project tempo. The DELAY knobs then read in beats.", parts.keyLook,
              true);
    tapSync.onClick = [this]
    {
        // The mode changes before the knobs are read again, so they show the delays that hold
        // under the new setting.
        parts.tempo.setTapSync (tapSync.getToggleState());
        showDelays();
    };

    setUpLabel (*this, echoLabel, "ECHO", juce::Justification::centred);
    setUpLabel (*this, feedbackLabel, "FEEDBACK", juce::Justification::centred);
}

TapsPanel::~TapsPanel()
{
    for (auto& row : rows)
        row.key.setLookAndFeel (nullptr);

    tapSync.setLookAndFeel (nullptr);
}

// The lamp needs a recording transport and at least one tap switched on. The feedback amount plays
// no part.
bool TapsPanel::isLampLit() const
{
    const auto anyOn = std::any_of (parts.state.taps.begin(), parts.state.taps.end(),
                                    [] (const LoopTap& tap) { return tap.on.get(); });
    return isRecording (parts.state.getTransport()) && anyOn;
}

void TapsPanel::showDelays()
{
    for (int tap = 0; tap < (int) rows.size(); ++tap)
        setKnobSilently (getKnob (tap, delay), parts.tempo.getTapDelay (tap));
}

void TapsPanel::refresh()
{
    // Repainting waits for a change of state, so repeated refreshes cost little. The area grows by
    // 3 to take in the glow, which reaches 2.5 beyond the lamp, and is shifted from face
    // coordinates to the panel's own.
    if (const auto lit = isLampLit(); lit != lampLit)
    {
        lampLit = lit;
        repaint (lampArea.expanded (3) - getPosition());
    }

    // During SOS the knob is disabled but keeps its value, ready for when the transport leaves
    // that mode.
    const auto feedbackHeld = parts.state.getTransport() == LoopTransport::soundOnSound;
    echoFeedback.setEnabled (! feedbackHeld);

    // Under TAP SYNC the delays follow the tempo.
    for (int tap = 0; tap < (int) rows.size(); ++tap)
        if (auto& knob = getKnob (tap, delay); std::abs (knob.getValue() - parts.tempo.getTapDelay (tap)) > 0.5)
            setKnobSilently (knob, parts.tempo.getTapDelay (tap));
}

void TapsPanel::refreshFromBench()
{
    for (int tap = 0; tap < (int) rows.size(); ++tap)
    {
        const auto& engineTap = parts.state.taps[(size_t) tap];
        rows[(size_t) tap].key.setToggleState (engineTap.on, juce::dontSendNotification);
        // The tempo code has to hear of the new gap before showDelays asks it for the delay. The
        // other way round, the knobs would show the earlier times.
        parts.tempo.setTapDelay (tap, engineTap.gapMs);

        for (int column = 1; column < knobsPerTap; ++column)
            setKnobSilently (getKnob (tap, column), (engineTap.*tapKnobs()[(size_t) column].field).get());
    }

    showDelays();
    setKnobSilently (echoFeedback, parts.state.echoFeedback.get());
}

void TapsPanel::restyle (const BenchPalette& newPalette)
{
    // Kept as a copy because paint needs the text colour later, when the unlit lamp is drawn.
    palette = newPalette;

    for (auto& row : rows)
        for (auto& knob : row.knobs)
            colourKnob (*knob, palette);

    colourKnob (echoFeedback, palette);

    // The heights passed on are the middles of the labels as resized places them: 578 + 18 / 2 =
    // 587 and 677 + 16 / 2 = 685. Moving a label means changing its constant too.
    for (const auto& [label, y] : { std::pair { &echoLabel, echoCaptionY }, { &feedbackLabel, feedbackCaptionY } })
    {
        label->setColour (juce::Label::textColourId, palette.softTextOnPanel (217, y));
        label->setFont (benchFont (12.0f));
    }

    repaint();
}

void TapsPanel::paint (juce::Graphics& g)
{
    const auto lamp = (lampArea - getPosition()).toFloat();

    if (lampLit)
    {
        // The translucent glow goes down first, so that the solid lamp drawn at the end covers its
        // middle.
        g.setColour (juce::Colour (0x5935e07a));
        g.fillEllipse (lamp.expanded (2.5f));
        g.setColour (juce::Colour (0xff35e07a));
    }
    else
    {
        g.setColour (palette[BenchPalette::text].withAlpha ((juce::uint8) 41));
    }

    g.fillEllipse (lamp);
}

void TapsPanel::resized()
{
    for (size_t tap = 0; tap < rows.size(); ++tap)
    {
        place (rows[tap].key, { 579, rowTops[tap] + 32, 52, 24 });

        for (size_t column = 0; column < knobsPerTap; ++column)
            place (*rows[tap].knobs[column], { knobLefts[column], rowTops[tap] + 10, 50, 68 });
    }

    place (echoLabel, { 1092, 578, 62, 18 });
    place (feedbackLabel, { 1092, 677, 78, 16 });
    place (echoFeedback, { 1104, 694, 54, 72 });
    place (tapSync, { 1034, 854, 138, 24 });
}
} // namespace corvan
