/*
 * Runs the tape counter and the transport keys. Presses and typed times go to the engine's
 * transport, and follow() reads the engine back on each call to refresh the counter text and the
 * lamps. A return to zero and a typed time also pass through noteLocated(), which tells the owner
 * where the tape was sent. The wind keys work in two ways, latching or held, according to a
 * parameter that is read at each press.
 */
#include "app/face/TransportKeys.h"

#include "app/commands/FaceEntries.h"
#include "appearance/Fonts.h"
#include "appearance/widgets/ResetCounterDialog.h"
#include "engine/Engine.h"

namespace corvan
{
TransportKeys::Key::Key (const FaceContext& face, const char* id, const char* tooltip)
    : FaceButton (face, { .tooltip = tooltip, .id = id, .face = juce::Colours::transparentBlack })
{
    // Drops any look set on the button itself, so that the key is drawn with the look of its
    // parent.
    setLookAndFeel (nullptr);
}

TransportKeys::TransportKeys (const FaceContext& context) : face (context)
{
    // Added before the label, so the bezel lies behind it. It stays hidden until layOut() meets a
    // minimal plan.
    face.canvas.addChildComponent (bezel);
    face.canvas.addAndMakeVisible (counterLabel);

    counterLabel.setText (TapeCounter::textFor (0.0), juce::dontSendNotification);
    counterLabel.setJustificationType (juce::Justification::centred);
    counterLabel.setEditable (true);
    counterLabel.setTooltip ("Click to enter a specific time (e.g. 0420) and press Enter to jump.");
    counterLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    attachCounterEntry (counterLabel, engine, [this] (double seconds) { noteLocated (seconds); });

    returnKey.onClick = [this] { returnToZero(); };
    zeroKey.onClick = [this] { askToResetCounter(); };
    stopKey.onClick = [this] { engine.transport.setTransportState (TransportState::stop); };
    playKey.onClick = [this] { engine.transport.setTransportState (TransportState::play); };
    recordKey.onClick = [this] { engine.transport.recordButtonPressed(); };
    makeWindKey (rewindKey, TransportState::rewind);
    makeWindKey (fastForwardKey, TransportState::fastForward);
}

// Both handlers are installed once and each checks the mode when it runs, so the parameter can
// change without rewiring. Exactly one of them acts on a press: onClick when latching,
// onStateChange when momentary.
void TransportKeys::makeWindKey (Key& key, TransportState direction)
{
    key.onClick = [this, direction]
    {
        if (! engine.parameters.momentaryTransport.isOn())
            engine.transport.setTransportState (direction);
    };

    // The state also changes with the lamp and with the pointer passing over, which must not end a wind begun elsewhere.
    key.onStateChange = [this, &key, direction, wasDown = false]() mutable
    {
        // exchange() stores the new state and returns the old one, so an equal pair means that the
        // key was neither pressed nor released. A pointer passing over gives false and false, and
        // returns. The exchange stands before the mode test so that wasDown stays right while the
        // keys are latching.
        if (std::exchange (wasDown, key.isDown()) == key.isDown() || ! engine.parameters.momentaryTransport.isOn())
            return;

        // A release stops the tape only if it is still winding in this key's direction. If
        // something else has started play meanwhile, letting go leaves it playing.
        if (key.isDown())
            engine.transport.setTransportState (direction);
        else if (engine.status.is (direction))
            engine.transport.setTransportState (TransportState::stop);
    };
}

void TransportKeys::returnToZero()
{
    // The zero can lie anywhere on the tape, so the place reported is its offset and not 0.
    engine.transport.returnToZero();
    noteLocated (engine.status.zeroOffsetSeconds);
}

void TransportKeys::askToResetCounter()
{
    showResetCounterDialog (zeroKey, engine.automation.hasAutomationCurves(),
                            [this] { engine.transport.setZeroHere(); });
}

void TransportKeys::layOut (const FacePlan& plan)
{
    // The keys are matched to the places by position alone, so this list has to keep the order in
    // which the plan's row is laid out, from left to right.
    auto place = plan.controls.transportKeys.begin();

    for (auto* key : { &returnKey, &zeroKey, &rewindKey, &stopKey, &playKey, &recordKey, &fastForwardKey })
        key->setBounds (*place++);

    bezel.setBounds (plan.controls.counter.expanded (3, 2));
    bezel.setVisible (plan.isMinimal());

    const auto& palette = face.looks.modernLook.palette;
    const auto ink = plan.isMinimal() ? palette.cAccent : skinColour (SkinColourSlot::counterInk, juce::Colours::red);
    const auto screen =
        plan.isMinimal() ? palette.cScreen : skinColour (SkinColourSlot::counter, juce::Colour (0xff111111));

    counterLabel.setBounds (plan.controls.counter);
    counterLabel.setFont (monoFont (plan.counterFontHeight));
    counterLabel.setColour (juce::Label::textColourId, ink);
    counterLabel.setColour (juce::Label::backgroundColourId, screen);
}

void TransportKeys::follow (juce::uint32 nowMs)
{
    // The text is set only when the reading differs from the last one shown. Editing clears that
    // memory, so the first call after it rewrites the label even if the tape has not moved.
    const auto seconds = engine.transport.getCounterSeconds();

    // What was typed stays only while it is being typed.
    if (counterLabel.isBeingEdited())
        shownReading.reset();
    else if (const auto reading = TapeCounter::readingOf (seconds); std::exchange (shownReading, reading) != reading)
        counterLabel.setText (TapeCounter::textFor (seconds), juce::dontSendNotification);

    // The counter advances here even during an edit, so the lamps go on following the tape.
    const auto lamps = TransportLamps::at (nowMs, { .state = engine.status.transportState,
                                                    .movement = counter.advanceTo (seconds),
                                                    .recordReady = engine.status.recordReady,
                                                    .anyTrackArmed = engine.reel.anyTrackArmed(),
                                                    .autoPunch = engine.parameters.autoPunch.isOn() });
    rewindKey.setLit (lamps.rewind);
    stopKey.setLit (lamps.stop);
    playKey.setLit (lamps.play);
    recordKey.setLit (lamps.record);
    fastForwardKey.setLit (lamps.fastForward);
}
} // namespace corvan
