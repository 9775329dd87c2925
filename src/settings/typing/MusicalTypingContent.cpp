/*
 * Builds the keyboard's controls, lays them out and keeps them in step with state that lives
 * elsewhere. Clicks and menu choices write to the shared view state or to the rack, and
 * updateLabels and refreshOutputMenu read from there what they show. The key width and the lock
 * are file-level variables instead, so the constructor restores both from the last window. Changes
 * made from code are silent (dontSendNotification), which keeps a refresh from acting like a
 * user's choice.
 */
#include "settings/typing/MusicalTypingContent.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/widgets/TypingKeyboard.h"

namespace corvan
{
namespace
{
// The widths must stay in ascending order, since cycleKeySize takes the first one wider than the
// present. The limits in setKeySizeText and updateLabels lie between them, so a new width has to
// be checked against both.
constexpr int rowHeight = 25, margin = 10;
constexpr std::array keyWidths { 35, 55, 75, 95 };

const juce::Colour face { 0xffd0c0b0 }, faceOn { 0xffb0a090 }, dimText { 0xff808080 }, comboBack { 0xff222222 };

/** Kept for the rest of the run, as the window is closed and opened. */
float keyWidth = (float) keyWidths.front();
bool focusLocked = false;

// PadlockLook draws from the button's toggle state and does not read this text.
juce::String lockText (bool locked)
{
    return juce::String::fromUTF8 (locked ? "\xf0\x9f\x94\x92" : "\xf0\x9f\x94\x93");
}
} // namespace

void MusicalTypingContent::PadlockLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    // No installed face has the padlock, so it is drawn: a body, and a shackle that swings open when unlocked.
    const auto size = std::min ((float) button.getHeight() * 0.62f, (float) button.getWidth() * 0.5f);
    // For the 40 by 25 button that resized() gives the lock, size is min (15.5, 20) = 15.5, and
    // the padlock is 12.4 wide and 15.5 high.
    const auto area = juce::Rectangle (size * 0.8f, size)
                          .withCentre (button.getLocalBounds().toFloat().getCentre())
                          .translated (0.0f, down ? 1.0f : 0.0f);
    const auto body = area.withTrimmedTop (area.getHeight() * 0.45f);

    // The arc runs from the left over the top to the right, and the line that follows is the right
    // leg. When unlocked, the arc is lifted and the left leg is left out, so the shackle hangs by
    // its right leg alone.
    juce::Path shackle;
    const auto shackleWidth = body.getWidth() * 0.62f, left = body.getCentreX() - shackleWidth / 2.0f;
    const auto lift = button.getToggleState() ? 0.0f : area.getHeight() * 0.18f;
    shackle.addCentredArc (body.getCentreX(), area.getY() + shackleWidth / 2.0f - lift, shackleWidth / 2.0f,
                           shackleWidth / 2.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                           juce::MathConstants<float>::halfPi, true);
    shackle.lineTo (left + shackleWidth, body.getY());

    if (button.getToggleState())
    {
        shackle.startNewSubPath (left, area.getY() + shackleWidth / 2.0f);
        shackle.lineTo (left, body.getY());
    }

    // Without a minimal look the colour is the button's own text colour, which addButton has set
    // to black.
    const auto* minimal = minimalLook();
    g.setColour (minimal != nullptr ? minimal->captionColour (button, down)
                                    : button.findColour (juce::TextButton::textColourOffId));
    g.strokePath (shackle,
                  juce::PathStrokeType (size * 0.11f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    // Filled after the shackle is stroked, so that the body covers the rounded ends of the legs.
    g.fillRoundedRectangle (body, size * 0.08f);
}

MusicalTypingContent::MusicalTypingContent (SpoolvaneDelayAudioProcessor& owner)
    : view (owner.view),
      rack (owner.engine.rack.instruments),
      keyboard (rack.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard)
{
    outputLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    output.setColour (juce::ComboBox::backgroundColourId, comboBack);
    output.setColour (juce::ComboBox::textColourId, juce::Colours::white);
    // Menu ids are the slot plus 2, because a combo box keeps id 0 for no selection: id 1 gives
    // -1, all instruments, and id 2 gives slot 0.
    output.onChange = [this] { rack.noteTargetSlot = output.getSelectedId() - 2; };

    addButton (keySize, [this] { cycleKeySize(); });
    // The toggle state has already flipped when the click handler runs, so the handler can store
    // it as it stands.
    addButton (globalTyping, [this] { view.globalTyping = globalTyping.getToggleState(); })
        .setClickingTogglesState (true);
    globalTyping.setToggleState (view.globalTyping, juce::dontSendNotification);
    globalTyping.setTooltip ("Play notes with your computer keys (A-S-D-F... as a piano) even when the main console -- "
                             "not this window -- is focused. While on, those note keys won't trigger app shortcuts.");

    addButton (lock,
               [this]
               {
                   focusLocked = lock.getToggleState();
                   lock.setButtonText (lockText (focusLocked));
                   juce::NullCheckedInvocation::invoke (onLockChanged, focusLocked);
               })
        .setClickingTogglesState (true);
    // Restores the last window's lock without calling onLockChanged, which nobody has set yet. The
    // window asks isLocked() and applies the lock itself.
    lock.setToggleState (focusLocked, juce::dontSendNotification);
    // Has to come after addButton, which gives each button the plain look.
    lock.setLookAndFeel (&padlockLook);
    lock.setButtonText (lockText (focusLocked));
    lock.setTooltip (
        "Lock focus to this keyboard: keeps it on top and holds keyboard focus so clicking elsewhere in the "
        "app won't stop your typed notes from playing.");

    // Makes the click handlers for the four step buttons, which differ only in the step function
    // and its direction.
    const auto stepping = [this] (auto step, int steps)
    { return stepTypingOnClick (view, step, steps, [this] { updateLabels(); }); };

    addButton (octaveDown, stepping (stepTypingOctave, -1));
    addButton (octaveUp, stepping (stepTypingOctave, 1));
    addButton (velocityDown, stepping (stepTypingVelocity, -1));
    addButton (velocityUp, stepping (stepTypingVelocity, 1));

    for (auto* label : { &octaveLabel, &octaveValue, &velocityLabel, &velocityValue })
    {
        label->setColour (juce::Label::textColourId, dimText);
        label->setFont (boldFont (12.0f));
        label->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (label);
    }

    for (auto* control : std::initializer_list<juce::Component*> { &outputLabel, &output })
    {
        control->setWantsKeyboardFocus (false);
        control->setMouseClickGrabsKeyboardFocus (false);
        addAndMakeVisible (control);
    }

    // The window plays the computer's keys at the shared octave and velocity. The keyboard's own map would play them
    // at another octave, and keep them from the window, once a click had given it the focus.
    keyboard.clearKeyMappings();
    keyboard.setAvailableRange (0, 127);
    keyboard.setKeyWidth (keyWidth);
    keyboard.setBlackNoteWidthProportion (0.6f);
    addAndMakeVisible (keyboard);

    setKeySizeText();
    updateLabels();
    refreshOutputMenu();
    // The buttons, the menu and its label refuse the focus, so it can rest here. This component
    // handles no keys itself, and they go up to the window.
    setWantsKeyboardFocus (true);
}

MusicalTypingContent::~MusicalTypingContent()
{
    // These are the seven buttons that went through addButton. One added there belongs in this
    // list too, so that it lets go of its look before the looks are destroyed.
    for (auto* button : { &keySize, &lock, &globalTyping, &octaveDown, &octaveUp, &velocityDown, &velocityUp })
        button->setLookAndFeel (nullptr);
}

juce::TextButton& MusicalTypingContent::addButton (juce::TextButton& button, std::function<void()> onClick)
{
    button.setLookAndFeel (&buttonLook);
    button.setColour (juce::TextButton::buttonColourId, face);
    button.setColour (juce::TextButton::buttonOnColourId, faceOn);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    // Otherwise a click on the button would take the focus from the content.
    button.setWantsKeyboardFocus (false);
    button.setMouseClickGrabsKeyboardFocus (false);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
    return button;
}

void MusicalTypingContent::updateLabels()
{
    const int octave = view.typingOctave;
    octaveValue.setText (juce::String (octave), juce::dontSendNotification);
    // The velocity is kept as a fraction and shown on the MIDI scale: 0.8 * 127 = 101.6 is shown
    // as 102.
    velocityValue.setText (juce::String (juce::roundToInt (view.typingVelocity * 127.0f)), juce::dontSendNotification);

    // Small keys leave room to show the octave below as well.
    const auto lowest = keyWidth < 50.0f ? (octave - 1) * 12 + 12 : octave * 12 + 12;
    // For octave 4 the view starts at note 48 with keys narrower than 50, and at note 60 with
    // wider ones. The lower bound keeps a negative octave from asking for a note below 0.
    keyboard.setLowestVisibleKey (std::max (0, lowest));
}

void MusicalTypingContent::refreshOutputMenu()
{
    // Read before the menu is cleared, which drops the selection. It is 0 only while nothing has
    // been chosen, as on the first fill, and then the rack's target decides.
    auto selected = output.getSelectedId();

    if (selected == 0)
        selected = rack.noteTargetSlot + 2;

    // Silent, because onChange would turn the empty selection into slot 0 - 2 = -2.
    output.clear (juce::dontSendNotification);
    output.addItem ("All Instruments (Omni)", 1);

    for (int slot = 0; slot < (int) rack.instrumentSlots.size(); ++slot)
    {
        const auto& name = rack.instrumentSlots[(std::size_t) slot]->name;
        // A combo box item may not have an empty text, so an unnamed slot goes by its number,
        // counted from 1.
        output.addItem (name.isNotEmpty() ? name : "Instrument " + juce::String (slot + 1), slot + 2);
    }

    // The ids run from 1 without gaps, so the item count is also the highest id: two slots give
    // ids 1 to 3. A choice beyond that falls back to the first slot, or to all instruments when
    // the rack is empty.
    if (selected <= 0 || selected > output.getNumItems())
        selected = rack.instrumentSlots.empty() ? 1 : 2;

    output.setSelectedId (selected, juce::dontSendNotification);
}

void MusicalTypingContent::cycleKeySize()
{
    // Steps 35, 55, 75, 95 and then back to 35, as nothing is wider than the last.
    const auto* next = std::ranges::find_if (keyWidths, [] (int width) { return (float) width > keyWidth; });
    keyWidth = (float) (next != keyWidths.end() ? *next : keyWidths.front());
    keyboard.setKeyWidth (keyWidth);
    setKeySizeText();
    // The first visible note depends on the key width, so the keyboard has to be scrolled again.
    updateLabels();
}

void MusicalTypingContent::setKeySizeText()
{
    keySize.setButtonText (keyWidth < 40.0f   ? "Key Size: S"
                           : keyWidth < 60.0f ? "Key Size: M"
                           : keyWidth < 80.0f ? "Key Size: L"
                                              : "Key Size: XL");
}

void MusicalTypingContent::resized()
{
    auto area = getLocalBounds().reduced (margin);

    // The right-hand group is cut off first and keeps its widths as the window narrows. It takes
    // 265 with its gaps: at a width of 600, 580 is left inside the margins, and 315 of that for
    // the output label and menu, which use 260.
    auto top = area.removeFromTop (std::min (rowHeight, area.getHeight()));
    keySize.setBounds (top.removeFromRight (100));
    lock.setBounds (top.removeFromRight (40));
    top.removeFromRight (5);
    globalTyping.setBounds (top.removeFromRight (110));
    top.removeFromRight (10);
    outputLabel.setBounds (top.removeFromLeft (60));
    output.setBounds (top.removeFromLeft (200));

    area.removeFromTop (margin);
    auto second = area.removeFromTop (std::min (rowHeight, area.getHeight()));

    // Placed from left to right in this order. The null entry is the gap between the octave and
    // velocity groups.
    for (auto [control, width] : std::initializer_list<std::pair<juce::Component*, int>> { { &octaveLabel, 60 },
                                                                                           { &octaveDown, 25 },
                                                                                           { &octaveValue, 30 },
                                                                                           { &octaveUp, 25 },
                                                                                           { nullptr, 30 },
                                                                                           { &velocityLabel, 70 },
                                                                                           { &velocityDown, 25 },
                                                                                           { &velocityValue, 40 },
                                                                                           { &velocityUp, 25 } })
    {
        const auto place = second.removeFromLeft (width);

        if (control != nullptr)
            control->setBounds (place);
    }

    area.removeFromTop (margin);
    // The keyboard takes all the height that the two rows and their gaps leave.
    keyboard.setBounds (area);
}
} // namespace corvan
