/*
 * Draws the counter and a row of transport keys, and passes clicks to the engine. The constructor
 * gives each key its action; tick reads the engine's status back, so the keys light by what the
 * transport does, not by the click. Painting uses the text left by tick and the area left by
 * resized. The skinned and the plain form differ in colours, sizes, lit keys and the extra key
 * that resets the counter.
 */
#include "console/mixer/TransportBar.h"

#include "appearance/Fonts.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/widgets/ResetCounterDialog.h"
#include "console/controls/ConsoleClock.h"

namespace corvan
{
TransportBar::TransportBar (Engine& machine, bool isSkinned) : engine (machine), skinned (isSkinned)
{
    using enum TransportState;
    const auto enter = [this] (TransportState state)
    { return [this, state] { engine.transport.setTransportState (state); }; };

    // The order of these calls is the order of the keys from left to right, since resized goes
    // through the children.
    addKey (returnKey, "rtz_button", [this] { engine.transport.returnToZero(); });

    if (skinned)
        addKey (zeroKey, "zero_button", [this] { askToResetCounter(); });

    addKey (rewindKey, "rew_button", enter (rewind));
    addKey (stopKey, "stop_button", enter (stop));
    addKey (playKey, "play_button", enter (play));
    addKey (recordKey, "rec_button", [this] { engine.transport.recordButtonPressed(); });
    addKey (forwardKey, "ff_button", enter (fastForward));

    // Set on the bar itself, so that it does not inherit a look from the window around it.
    if (skinned)
        setLookAndFeel (&juce::LookAndFeel::getDefaultLookAndFeel());
    else
        recordKey.getProperties().set ("litColour", "ffe74c3c");

    // Gives the counter its text and the keys their lights before the first paint.
    tick();
}

TransportBar::~TransportBar()
{
    setLookAndFeel (nullptr);
}

void TransportBar::addKey (juce::TextButton& key, const juce::String& id, std::function<void()> action)
{
    if (skinned)
    {
        key.setComponentID (id);
        key.setButtonText ({});
    }

    key.setWantsKeyboardFocus (false);
    key.onClick = std::move (action);
    addAndMakeVisible (key);
}

void TransportBar::askToResetCounter()
{
    showResetCounterDialog (*this, engine.automation.hasAutomationCurves(), [this] { engine.transport.setZeroHere(); });
}

void TransportBar::tick()
{
    const auto& status = engine.status;
    // A notification would run the key's onClick, so that showing a state would command it as
    // well.
    const auto light = [] (juce::Button& key, bool lit) { key.setToggleState (lit, juce::dontSendNotification); };

    light (playKey, status.isRolling());
    light (recordKey, isRecordKeyLit());
    light (stopKey, skinned && status.is (TransportState::stop));
    light (rewindKey, skinned && status.is (TransportState::rewind));
    light (forwardKey, skinned && status.is (TransportState::fastForward));

    // The exchange stores the new text and returns the old one, so the counter is repainted just
    // when its text differs.
    if (const auto text = counterText (engine.transport.getCounterSeconds()); std::exchange (counter, text) != text)
        repaint (counterArea);
}

bool TransportBar::isRecordKeyLit() const
{
    // While recording, the key is steady if a track is armed and blinks if none is. When stopped,
    // it blinks as long as recording is ready; otherwise it is dark.
    if (engine.status.isRecording())
        return engine.reel.anyTrackArmed() || isBlinkLit();

    return engine.status.is (TransportState::stop) && engine.status.recordReady && isBlinkLit();
}

juce::String TransportBar::counterText (double seconds)
{
    // Cut off, not rounded: 75.5 seconds are 7550 hundredths, which split into 01, 15 and 50.
    const auto hundredths = (int) (std::abs (seconds) * 100.0);

    // The sign needs at least one whole hundredth, so -0.004 reads "00:00.00" without a minus.
    // Minutes are not wrapped: 6000 seconds read "100:00.00".
    return (seconds < 0.0 && hundredths > 0 ? "-" : "")
           + juce::String::formatted ("%02d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void TransportBar::paint (juce::Graphics& g)
{
    if (skinned)
    {
        g.fillAll (skinColour (SkinColourSlot::benchPlate, juce::Colour (0xff5c655d)));
        paintCounterWindow (g);
    }

    g.setColour (skinned ? juce::Colour (0xffff3b30) : findColour (juce::Label::textColourId));
    g.setFont (monoFont (skinned ? 19.0f : 22.0f));
    g.drawText (counter, counterArea, juce::Justification::centred, false);
}

void TransportBar::paintCounterWindow (juce::Graphics& g) const
{
    constexpr auto corner = 6.0f;
    // The frame reaches 5 pixels beyond counterArea. It does not change with the time, so tick can
    // leave it out of its repaint.
    const auto window = counterArea.toFloat(), frame = window.expanded (5.0f);

    g.setColour (juce::Colour (0xff2b2b2b));
    g.fillRoundedRectangle (frame, corner);
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.fillRect (frame.reduced (3.0f, 1.0f).withHeight (1.0f));
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.drawRoundedRectangle (frame, corner, 1.0f);

    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (window, 4.0f);
}

void TransportBar::resized()
{
    // The widths are the sums of what is taken below. Seven skinned keys of 54 with six gaps of 8
    // make 426; the plain counter's 132, a gap of 14, six keys of 62 and five gaps of 6 make 548.
    auto row = skinned ? getLocalBounds().withTrimmedTop (58).withSizeKeepingCentre (426, 34)
                       : getLocalBounds().withSizeKeepingCentre (548, getHeight() - 24);

    counterArea = skinned ? juce::Rectangle ((getWidth() - 118) / 2, 18, 118, 31) : row.removeFromLeft (132);
    row.removeFromLeft (skinned ? 0 : 14);

    // Any other child added to the bar would take a key's place in this row.
    for (auto* key : getChildren())
    {
        key->setBounds (row.removeFromLeft (skinned ? 54 : 62));
        row.removeFromLeft (skinned ? 8 : 6);
    }
}
} // namespace corvan
