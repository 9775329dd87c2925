/*
 * Plays one instrument from a strip of piano keys and from the computer's keys. Both work on the
 * rack's shared keyboardState, so a note goes wherever noteTargetSlot points, and aimNotesHere
 * points it at this entry when a key is played here. Octave and velocity live in the shared view;
 * showOctave copies them into the labels and the visible range. Nothing in the strip takes the
 * focus, so the editor that holds it has to pass key presses and releases in.
 */
#include "editors/instruments/EmbeddedInstrumentKeyboard.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
// The bar's 40 pixels include the margin above it: resized() takes off 40 - 8 = 32 and trims 2 at
// top and bottom, which leaves keys 28 high.
constexpr int barHeight = 40, margin = 8, keyWidth = 64, valueWidth = 44, gap = 6;
constexpr int octavesShown = 4, highestOctave = 8;

// Keys that are never swallowed, even while the program's shortcuts are off: escape, and
// combinations with ctrl, alt or command. Shift alone does not count.
bool passesThrough (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return key == juce::KeyPress::escapeKey || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown();
}
} // namespace

EmbeddedInstrumentKeyboard::Keys::Keys (EmbeddedInstrumentKeyboard& keyboard)
    : MidiKeyboardComponent (keyboard.rack.keyboardState, horizontalKeyboard),
      owner (keyboard)
{
}

bool EmbeddedInstrumentKeyboard::Keys::mouseDownOnKey (int, const juce::MouseEvent&)
{
    // JUCE calls this before it starts the note, so the note already goes to this entry. Returning
    // true lets the note sound.
    owner.aimNotesHere();
    return true;
}

EmbeddedInstrumentKeyboard::EmbeddedInstrumentKeyboard (SpoolvaneDelayAudioProcessor& processor,
                                                        std::shared_ptr<InstrumentPlugin> entryToPlay, int startOctave)
    : view (processor.view),
      rack (processor.engine.rack.instruments),
      entry (std::move (entryToPlay)),
      typing (view, rack.keyboardState)
{
    // Writes the shared octave, so opening an editor with a start octave of 0 to 8 moves the
    // typing octave for the other windows too.
    if (juce::isPositiveAndNotGreaterThan (startOctave, highestOctave))
        view.typingOctave = startOctave;

    // Builds the click handler for a stepping key from the function that does the step and its
    // direction; the callback shows the new values afterwards.
    const auto stepping = [this] (auto step, int steps)
    { return stepTypingOnClick (view, step, steps, [this] { showOctave(); }); };

    addKey (octaveDown, stepping (stepTypingOctave, -1));
    addKey (octaveUp, stepping (stepTypingOctave, 1));
    addKey (velocityDown, stepping (stepTypingVelocity, -1));
    addKey (velocityUp, stepping (stepTypingVelocity, 1));
    // JUCE flips the toggle before it runs onClick, so the handler reads the new state.
    addKey (shortcuts, [this] { appShortcutsEnabled = shortcuts.getToggleState(); }).setClickingTogglesState (true);
    shortcuts.setToggleState (appShortcutsEnabled, juce::dontSendNotification);
    shortcuts.setTooltip ("Let the keys that play no note reach the program's shortcuts");

    for (auto* label : { &octaveValue, &velocityValue })
    {
        label->setFont (boldFont (13.0f));
        label->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (label);
    }

    keys.setAvailableRange (0, 127);
    keys.setOctaveForMiddleC (4);
    // A click on a piano key must not take the focus from the editor, or the computer's keys would
    // stop playing.
    keys.setWantsKeyboardFocus (false);
    keys.setMouseClickGrabsKeyboardFocus (false);
    addAndMakeVisible (keys);

    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    showOctave();
}

EmbeddedInstrumentKeyboard::~EmbeddedInstrumentKeyboard()
{
    // JUCE expects no component to be using a look when that look is destroyed, so the keys let go
    // of keyLook first.
    for (auto* key : { &octaveDown, &octaveUp, &velocityDown, &velocityUp, &shortcuts })
        key->setLookAndFeel (nullptr);
}

juce::TextButton& EmbeddedInstrumentKeyboard::addKey (juce::TextButton& key, std::function<void()> onClick)
{
    key.setLookAndFeel (&keyLook);
    key.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    key.setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
    key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    key.setWantsKeyboardFocus (false);
    key.setMouseClickGrabsKeyboardFocus (false);
    key.onClick = std::move (onClick);
    addAndMakeVisible (key);
    return key;
}

void EmbeddedInstrumentKeyboard::aimNotesHere()
{
    const auto& slots = rack.instrumentSlots;

    // Looks the entry up by pointer on each call, since its slot number is not kept here. An entry
    // that is not in the rack leaves the target as it was.
    if (const auto found = std::ranges::find (slots, entry); found != slots.end())
        rack.noteTargetSlot = (int) std::distance (slots.begin(), found);
}

bool EmbeddedInstrumentKeyboard::keyPressed (const juce::KeyPress& key)
{
    const int octaveBefore = view.typingOctave;
    const float velocityBefore = view.typingVelocity;

    // Has to come before typing.keyPressed, which may start the note. A key that plays no note
    // leaves the target alone, and so does a note key held with ctrl, alt or command.
    if (noteForTypingKey (key, view.typingOctave) && ! passesThrough (key))
        aimNotesHere();

    if (typing.keyPressed (key))
    {
        if (octaveBefore != view.typingOctave || velocityBefore != view.typingVelocity)
            showOctave();

        return true;
    }

    // Reached by keys that typing did not use. With shortcuts off the answer is true, which stops
    // the key here; with shortcuts on, or for a key that passes through, it is false and the key
    // travels on.
    return ! appShortcutsEnabled && ! passesThrough (key);
}

void EmbeddedInstrumentKeyboard::pickUpHeldKeys()
{
    // The target moves only if a held key was picked up, so merely gaining the focus does not
    // redirect the notes.
    if (typing.pickUpHeldKeys())
        aimNotesHere();
}

bool EmbeddedInstrumentKeyboard::keyStateChanged (bool)
{
    typing.releaseLiftedKeys();
    // False lets other components hear of the change as well.
    return false;
}

void EmbeddedInstrumentKeyboard::showOctave()
{
    // At octave 4 the lowest visible key is note 48, labelled C3 because middle C is set to 4. The
    // limit is 127 - 48 = 79, so octave 7, which asks for 84, starts at 79. A velocity of 0.8
    // reads as VEL 102.
    const int octave = view.typingOctave;
    octaveValue.setText ("OCT " + juce::String (octave), juce::dontSendNotification);
    velocityValue.setText ("VEL " + juce::String (juce::roundToInt (view.typingVelocity * 127.0f)),
                           juce::dontSendNotification);

    // The octave below the typing keys stays in view, for the notes of the left hand.
    keys.setLowestVisibleKey (juce::jlimit (0, 127 - 12 * octavesShown, octave * 12));
}

void EmbeddedInstrumentKeyboard::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    const auto ink = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (0xffe0e0e0));

    g.fillAll (minimal != nullptr ? minimal->palette.cChassis2 : juce::Colour (0xff1a1a1a));
    g.setColour (ink.withAlpha (0.2f));
    g.fillRect (0, 0, getWidth(), 1);

    // Set while painting so that the labels follow the look. JUCE repaints a label only if its
    // colour really changed, so this does not set off endless repaints.
    for (auto* label : { &octaveValue, &velocityValue })
        label->setColour (juce::Label::textColourId, ink);
}

void EmbeddedInstrumentKeyboard::resized()
{
    auto area = getLocalBounds().reduced (margin);
    auto bar = area.removeFromTop (barHeight - margin).reduced (0, 2);

    for (auto [control, width] :
         std::initializer_list<std::pair<juce::Component*, int>> { { &octaveDown, keyWidth },
                                                                   { &octaveValue, valueWidth + 20 },
                                                                   { &octaveUp, keyWidth },
                                                                   { nullptr, 3 * gap },
                                                                   { &velocityDown, keyWidth },
                                                                   { &velocityValue, valueWidth + 28 },
                                                                   { &velocityUp, keyWidth } })
    {
        // The entry without a control only uses up room, 18 pixels plus the usual gap, to part the
        // octave keys from the velocity keys.
        const auto place = bar.removeFromLeft (width);
        bar.removeFromLeft (gap);

        if (control != nullptr)
            control->setBounds (place);
    }

    shortcuts.setBounds (bar.removeFromRight (96));

    area.removeFromTop (gap);
    // Four octaves have 28 white keys, and one more is added for the C on top: an area 870 wide
    // gives keys of 30.
    keys.setKeyWidth ((float) area.getWidth() / (7.0f * octavesShown + 1.0f));
    keys.setBounds (area);
    // Applies the lowest visible key again, now that the key width and bounds have changed.
    showOctave();
}
} // namespace corvan
