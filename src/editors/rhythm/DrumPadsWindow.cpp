/*
 * Turns mouse clicks and digit keys into drum notes for one rhythm machine in the rack, and hosts
 * the pads in a floating window. Both kinds of press end in strike, which sends note on and off
 * through the rack's shared keyboard state. The mouse route follows button state changes; the key
 * route marks pads in heldByKey, so a pad sounds once per press and can be let go when focus or
 * the component goes. Keys that strike no pad are either swallowed here or left for the window to
 * pass to the main editor.
 */
#include "editors/rhythm/DrumPadsWindow.h"

#include "appearance/CommandIds.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "editors/instruments/EmbeddedInstrumentKeyboard.h"

namespace corvan
{
namespace
{
constexpr int columns = 5, padSize = 110, gap = 12, barHeight = 30;
constexpr int width = columns * padSize + (columns + 1) * gap;
// Two rows of pads and the bar, with a gap above, between and below: 2 * 110 + 4 * 12 + 30 = 298.
constexpr int height = 2 * padSize + 4 * gap + barHeight;
constexpr juce::uint32 background = 0xff2b2b2b, padFace = 0xffd0c0b0, padLit = 0xfff7f3e8;
constexpr int drumChannel = 10;

// Keys that are left unclaimed even while the shortcuts are off. Shift is not among them, so
// Shift+A is then swallowed.
bool passesThrough (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return key == juce::KeyPress::escapeKey || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown();
}

// The position in padKeys is the voice, so '1' gives 0 and '0' gives 9. Other characters give -1,
// and so does a digit with a modifier, which leaves Ctrl+1 free to be a shortcut.
int padOfKey (const juce::KeyPress& key)
{
    const auto found = juce::String (DrumPadsComponent::padKeys).indexOfChar ((juce::juce_wchar) key.getKeyCode());
    return key.getModifiers().isAnyModifierKeyDown() ? -1 : found;
}
} // namespace

DrumPadsComponent::DrumPadsComponent (SpoolvaneDelayAudioProcessor& processor, std::shared_ptr<InstrumentPlugin> played)
    : rack (processor.engine.rack.instruments),
      view (processor.view),
      entry (std::move (played))
{
    for (int voice = 0; voice < numDrums; ++voice)
    {
        const auto caption =
            juce::String (drums[(size_t) voice].caption) + "\n" + juce::String::charToString (padKeys[voice]);
        auto& key = *pads.emplace_back (std::make_unique<juce::TextButton> (caption));
        key.setLookAndFeel (&padLook);
        key.setColour (juce::TextButton::buttonColourId, juce::Colour (padFace));
        key.setColour (juce::TextButton::buttonOnColourId, juce::Colour (padLit));
        key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
        key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        // Focus has to stay on the component itself, or the digits would stop reaching keyPressed
        // after a click on a pad.
        key.setWantsKeyboardFocus (false);
        key.setMouseClickGrabsKeyboardFocus (false);
        // The callback also runs when the mouse merely enters or leaves, so the lambda keeps the
        // last down state and strikes on a change alone.
        key.onStateChange = [this, &key, voice, down = false]() mutable
        {
            if (const auto now = key.isDown(); now != down)
                strike (voice, down = now);
        };
        addAndMakeVisible (key);
    }

    shortcuts.setClickingTogglesState (true);
    shortcuts.setToggleState (appShortcutsEnabled, juce::dontSendNotification);
    shortcuts.setTooltip ("Let the keys that strike no pad reach the program's shortcuts");
    shortcuts.onClick = [this] { appShortcutsEnabled = shortcuts.getToggleState(); };
    shortcuts.setLookAndFeel (&padLook);
    shortcuts.setColour (juce::TextButton::buttonColourId, juce::Colour (padFace));
    shortcuts.setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
    shortcuts.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    shortcuts.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    shortcuts.setWantsKeyboardFocus (false);
    shortcuts.setMouseClickGrabsKeyboardFocus (false);
    addAndMakeVisible (shortcuts);

    setWantsKeyboardFocus (true);
    setSize (width, height);
}

DrumPadsComponent::~DrumPadsComponent()
{
    // Ends the notes of keys still held, since no key release will reach this component
    // afterwards.
    releaseAll();

    for (auto& key : pads)
        key->setLookAndFeel (nullptr);

    // The button is declared before padLook and so is destroyed after it; it must drop the look
    // here.
    shortcuts.setLookAndFeel (nullptr);
}

void DrumPadsComponent::strike (int voice, bool down)
{
    const auto note = drums[(size_t) voice].midiNote;

    if (! down)
        return rack.keyboardState.noteOff (drumChannel, note, 0.0f);

    // Slots can move, so the entry's place is looked up at every strike. If the entry has left the
    // rack, the target slot stays as it was.
    const auto& slots = rack.instrumentSlots;

    if (const auto found = std::ranges::find (slots, entry); found != slots.end())
        rack.noteTargetSlot = (int) std::distance (slots.begin(), found);

    rack.keyboardState.noteOn (drumChannel, note, view.typingVelocity);
}

void DrumPadsComponent::releaseAll()
{
    // The flag is cleared as it is read, so a second call sends no further note offs.
    for (int voice = 0; voice < numDrums; ++voice)
        if (std::exchange (heldByKey[(size_t) voice], false))
            strike (voice, false);
}

bool DrumPadsComponent::keyPressed (const juce::KeyPress& key)
{
    if (const auto voice = padOfKey (key); voice >= 0)
    {
        // A held key repeats, and the flag lets just the first press through. The repeats are
        // still claimed below.
        if (! std::exchange (heldByKey[(size_t) voice], true))
            strike (voice, true);

        return true;
    }

    // True swallows the key. False, with shortcuts on or for a key that passes through, lets it
    // travel on to the window.
    return ! appShortcutsEnabled && ! passesThrough (key);
}

// JUCE tells that some key changed but not which, so every pad marked as held is checked against
// the keyboard. False leaves the event open to others.
bool DrumPadsComponent::keyStateChanged (bool)
{
    for (int voice = 0; voice < numDrums; ++voice)
        if (heldByKey[(size_t) voice] && ! juce::KeyPress::isKeyCurrentlyDown (padKeys[voice]))
        {
            heldByKey[(size_t) voice] = false;
            strike (voice, false);
        }

    return false;
}

void DrumPadsComponent::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    g.fillAll (minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (background));
}

void DrumPadsComponent::resized()
{
    // Voice 7 falls in column 2 of row 1, at x = 12 + 2 * 122 = 256 and y = 12 + 122 = 134.
    for (int voice = 0; voice < numDrums; ++voice)
        pad (voice).setBounds (gap + (voice % columns) * (padSize + gap), gap + (voice / columns) * (padSize + gap),
                               padSize, padSize);

    shortcuts.setBounds (getWidth() - gap - 100, getHeight() - gap - barHeight, 100, barHeight);
}

DrumPadsWindow::DrumPadsWindow (SpoolvaneDelayAudioProcessor& processor, std::shared_ptr<InstrumentPlugin> entry)
    : ToolWindow ({ .title = "Velloran Drum Pads",
                    .background = juce::Colour (background),
                    .keys = Keys::escapeClosesAndTabCycles,
                    .alwaysOnTop = true }),
      content (processor, std::move (entry))
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    // The content is a member, so the window must not own it; true makes the window take the
    // content's size.
    setContentNonOwned (&content, true);
    placeAsLastTime (getWidth(), getHeight());

    // Focus can't be taken until the window is showing, so the grab waits for the message loop.
    // The window may be closed by then, hence the safe pointer.
    juce::MessageManager::callAsync (
        [window = SafePointer (this)]
        {
            if (window != nullptr)
                window->content.grabKeyboardFocus();
        });
}

DrumPadsWindow::~DrumPadsWindow()
{
    // Detaches the content before the member is destroyed, while the window base still exists.
    clearContentComponent();
}
} // namespace corvan
