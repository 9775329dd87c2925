/*
 * Connects the pad sampler's engine with its pad views, wave display, header keys, pad controls,
 * looper and microphone. Presses, computer keys, menus and dropped files act on the engine that
 * findSamplerEngine() returns at that moment, and lasting changes to the kit are passed to
 * kitSaver. In the other direction, followEngine() copies the engine's state to the controls, so
 * changes made elsewhere show up too. Most actions meet in selectPad(), which sets the shared
 * selectedPad and refreshes what depends on it. While the editor is open the rack's note target is
 * this sampler's slot; the destructor restores the former one.
 */
#include "editors/sampler/BuiltInSamplerEditor.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/widgets/Alerts.h"
#include "editors/sampler/SamplerLayout.h"

namespace corvan
{
namespace
{
constexpr int designWidth = 1180, designHeight = 620, refreshMs = 33;

InstrumentEditor::Design samplerDesign()
{
    return { .width = designWidth,
             .height = designHeight,
             .refreshMs = refreshMs,
             .hasKeyboard = false,
             .hasMidiLearn = false,
             .hasPresetSteps = false,
             .hasTitleRule = false,
             .hasPresetKey = false };
}

// Goes by the name alone and ignores case, so "KICK.WAV" passes; the file is not opened.
bool isSoundFile (const juce::String& path)
{
    for (const auto* extension : { ".wav", ".aif", ".aiff", ".mp3" })
        if (path.endsWithIgnoreCase (extension))
            return true;

    return false;
}

} // namespace

// The helpers receive callbacks rather than an engine pointer, so each use looks the engine up
// again. They are built before `pads` and `selectedPad`, which the callbacks read, so no helper
// may run its callback from its own constructor. kitSaver is declared ahead of the menus and pad
// controls that are handed it.
BuiltInSamplerEditor::BuiltInSamplerEditor (SpoolvaneDelayAudioProcessor& owner,
                                            std::shared_ptr<InstrumentPlugin> edited)
    : InstrumentEditor (owner, std::move (edited), samplerDesign()),
      kitSaver ([this] { return findSamplerEngine(); },
                [] (const juce::Result& failed) { reportFailure ("Save Kit", failed); }),
      kitMenu ([this] { return findSamplerEngine(); }, kitSaver, [this] { selectPad (selectedPad); }),
      padMenu ([this] { return findSamplerEngine(); }, kitSaver, [this] (int pad) { selectPad (pad); }),
      padControls (
          *this, kitSaver, [this] { return selectedPadOfEngine(); }, selectedPad),
      looper (*this, owner, [this] { return findSamplerEngine(); }),
      mic (*this, owner,
           { .slot = [this] { return slotIndex(); },
             .selectedPad = [this] { return selectedPad; },
             .onFinished =
                 [this] (const juce::Result& finished)
             {
                 reportFailure ("Record Pad", finished);
                 selectPad (selectedPad);
             } })
{
    auto& noteTarget = processor.engine.rack.instruments.noteTargetSlot;
    const auto slot = slotIndex();
    // exchange() returns the former target for the destructor to restore. If the entry has no
    // slot, the target is only read, and restoring it writes back the value seen here.
    savedNoteTarget = slot >= 0 ? noteTarget.exchange (slot) : noteTarget.get();
    panelImage = skinDevicePanelImage (true);

    for (int index = 0; index < numSamplerPads; ++index)
    {
        // Views are added in index order, so pad (n) and the view whose index is n are the same
        // object.
        auto& view = *pads.emplace_back (std::make_unique<SamplerPadView> (index));
        view.onPress = [this] (int n) { triggerPad (n); };
        view.onRelease = [this] (int n) { releasePad (n); };
        view.onMenu = [this] (int n) { showPadMenu (n); };
        addAndMakeVisible (view);
    }

    // The computer keys take the same path as the mouse, so selection, looping and the flash
    // behave alike for both.
    padKeys.press = [this] (int n) { triggerPad (n); };
    padKeys.release = [this] (int n) { releasePad (n); };

    waveDisplay.findPad = [this] { return selectedPadOfEngine(); };
    waveDisplay.onTrimChanged = [this] { kitSaver.saveNow(); };
    addAndMakeVisible (waveDisplay);

    titleLabel.setFont (boldFont (17.0f));
    titleLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (titleLabel);

    // These keys toggle before onClick runs, so their handlers read the new state.
    for (auto* toggle : { &monoOutButton, &midiButton, &kbdButton, &shortcutsButton })
        toggle->setClickingTogglesState (true);

    padControls.loadButton.onClick = [this] { chooseSampleForPad(); };
    padControls.clearButton.onClick = [this]
    {
        if (auto* sampler = findSamplerEngine())
        {
            sampler->pads[(std::size_t) selectedPad].clear();
            kitSaver.saveNow();
            // Selecting the same pad again is how the display is refreshed after its content has
            // changed.
            selectPad (selectedPad);
        }
    };
    kitButton.onClick = [this] { kitMenu.show (kitButton); };
    monoOutButton.onClick = [this]
    {
        if (auto* sampler = findSamplerEngine())
        {
            sampler->params.monoOut.set (monoOutButton.getToggleState());
            kitSaver.saveNow();
        }
    };
    midiButton.onClick = [this]
    {
        // learnPad holds the pad that waits for a note, or -1 for none. followEngine() watches for
        // its return to -1 to save the kit and switch this key off.
        if (auto* sampler = findSamplerEngine())
            sampler->learnPad.exchange (midiButton.getToggleState() ? selectedPad : -1);
    };
    kbdButton.onClick = [this]
    {
        // The member steers this editor; the shared variable makes the next sampler editor open
        // the same way.
        keysPlayPads = samplerKeysPlayPads = kbdButton.getToggleState();
        followPads (findSamplerEngine());

        if (keysPlayPads)
            grabKeyboardFocus();
    };
    shortcutsButton.onClick = [this]
    {
        appShortcutsEnabled = shortcutsButton.getToggleState();
        shortcutsButton.setButtonText (appShortcutsEnabled ? "Shortcuts: On" : "Shortcuts: Off");
    };
    // Setting the state without notification does not run onClick, so the caption has to be set
    // separately.
    shortcutsButton.setToggleState (appShortcutsEnabled, juce::dontSendNotification);
    shortcutsButton.setButtonText (appShortcutsEnabled ? "Shortcuts: On" : "Shortcuts: Off");
    shortcutsButton.setTooltip ("Allow app keyboard shortcuts (spacebar transport, etc.) while playing the pads with "
                                "the keyboard. Pad keys always play. Off by default.");

    for (auto* key : allButtons())
    {
        key->setLookAndFeel (&buttonLook);
        addAndMakeVisible (key);
    }

    // Runs after the children have been added, since it reaches those present now. If a click gave
    // one of them the focus, the editor could stop receiving the keys that play the pads.
    for (auto* child : getChildren())
    {
        child->setWantsKeyboardFocus (false);
        child->setMouseClickGrabsKeyboardFocus (false);
    }

    selectPad (0);

    keysPlayPads = samplerKeysPlayPads;
    kbdButton.setToggleState (keysPlayPads, juce::dontSendNotification);

    // Records the look the colours are about to be chosen for, so followEngine() reacts only to a
    // later change.
    skinnedLook = minimalLook() == nullptr;
    applyButtonColours();
    takeDesignSize();
    mic.follow (SamplerPalette::current());

    if (keysPlayPads)
        grabKeyboardFocus();
}

BuiltInSamplerEditor::~BuiltInSamplerEditor()
{
    // The order matters: held pads are released while the engine can still be found, then a
    // running recording is finished, and the kit is flushed last, after any change these steps
    // make to a pad.
    padKeys.releaseAll();
    reportFailure ("Record Pad", mic.finishIfRecording());
    kitSaver.flush();

    if (auto* sampler = findSamplerEngine())
        sampler->learnPad.exchange (-1);

    // Also undoes the target that triggerPad() sets on each hit.
    processor.engine.rack.instruments.noteTargetSlot.exchange (savedNoteTarget);

    // buttonLook is declared after the buttons and is therefore destroyed before them, so each
    // button must drop it here. The same holds for valueLook and the looper's bpm slider below.
    for (auto* key : allButtons())
        key->setLookAndFeel (nullptr);

    looper.bpm.setLookAndFeel (nullptr);
}

// The one list from which keys get their look, are coloured and are finally detached from the
// look. A key that uses buttonLook but is missing here would still point to it after it is
// destroyed.
std::vector<juce::TextButton*> BuiltInSamplerEditor::allButtons()
{
    std::vector<juce::TextButton*> keys { &padControls.modeButton,
                                          &padControls.loadButton,
                                          &mic.micButton,
                                          &padControls.clearButton,
                                          &kitButton,
                                          &monoOutButton,
                                          &midiButton,
                                          &kbdButton,
                                          &shortcutsButton };
    const auto rest = looper.keys();
    keys.insert (keys.end(), rest.begin(), rest.end());
    return keys;
}

// Holding the entry does not keep it in the rack, so its slot is checked as well as its type.
// Callers must handle nullptr and should not keep the result between actions.
PadSamplerEngine* BuiltInSamplerEditor::findSamplerEngine() const
{
    if (entry == nullptr || entry->type != InstrumentType::padSampler || slotIndex() < 0)
        return nullptr;

    return dynamic_cast<PadSamplerEngine*> (entry->engine.get());
}

// The pointer leads into the engine's own pads, so it is good only as long as that engine; ask
// again for each use.
SamplerPad* BuiltInSamplerEditor::selectedPadOfEngine() const
{
    auto* sampler = findSamplerEngine();
    return sampler != nullptr ? &sampler->pads[(std::size_t) selectedPad] : nullptr;
}

// Searches by identity each time, so the answer stays right if the entry moves to another slot; -1
// means it has left the rack.
int BuiltInSamplerEditor::slotIndex() const
{
    const auto& slots = processor.engine.rack.instruments.instrumentSlots;
    const auto found = std::ranges::find (slots, entry);
    return found != slots.end() ? (int) std::distance (slots.begin(), found) : -1;
}

// Clamps rather than refuses: with eight pads, 9 selects pad 7 and -1 selects pad 0. selectedPad
// is set first because the calls after it read it.
void BuiltInSamplerEditor::selectPad (int index)
{
    selectedPad = juce::jlimit (0, numSamplerPads - 1, index);
    waveDisplay.repaint();
    followPads (findSamplerEngine());
    refreshPadControls();
}

void BuiltInSamplerEditor::refreshPadControls()
{
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr)
        return;

    padControls.show (sampler->pads[(std::size_t) selectedPad]);

    // Without notification, since this copies the engine's state; a notified change would run
    // onClick and save the kit for no edit.
    if (monoOutButton.getToggleState() != sampler->params.monoOut.isOn())
        monoOutButton.setToggleState (sampler->params.monoOut.isOn(), juce::dontSendNotification);
}

// A press on a looping pad that is already sounding stops it; any other press starts the pad. This
// pairs with releasePad(), which ignores looping pads: the first press starts the loop, letting go
// leaves it running, and the second press ends it.
void BuiltInSamplerEditor::triggerPad (int index)
{
    selectPad (index);
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr)
        return;

    // Uses selectedPad instead of `index` from here on, because selectPad() has clamped it to a
    // valid pad.
    const auto& hit = sampler->pads[(std::size_t) selectedPad];

    if (hit.loop.isOn() && hit.playPosition >= 0.0 && hit.playing)
    {
        sampler->releasePad (selectedPad);
    }
    else
    {
        // The notes follow the pad last played, so with several samplers open the target moves to
        // this one before it sounds.
        processor.engine.rack.instruments.noteTargetSlot = slotIndex();
        sampler->triggerPad (selectedPad);
    }

    // Changes the flash in a copy of the current face, so everything else the pad shows is kept.
    auto face = pad (selectedPad).getFace();
    face.flash = 1.0f;
    pad (selectedPad).show (face);
}

// Unlike triggerPad(), an index out of range does nothing here, so a stray release cannot end
// another pad's sound.
void BuiltInSamplerEditor::releasePad (int index)
{
    if (auto* sampler = findSamplerEngine(); sampler != nullptr && isPadIndex (index))
        if (! sampler->pads[(std::size_t) index].loop.isOn())
            sampler->releasePad (index);
}

void BuiltInSamplerEditor::showPadMenu (int index)
{
    selectPad (index);

    if (findSamplerEngine() == nullptr)
        return;

    // The menu returns at once and answers later. SafePointer turns null if the editor is closed
    // meanwhile, and the captured index keeps the answer with the pad the menu was opened for.
    padMenu.build (index).showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&pad (index)),
                                         [self = SafePointer (this), index] (int chosen)
                                         {
                                             if (self != nullptr)
                                                 self->padMenu.handleResult (index, chosen);
                                         });
}

void BuiltInSamplerEditor::chooseSampleForPad()
{
    fileChooser = std::make_unique<juce::FileChooser> ("Load Sample to Pad " + juce::String (selectedPad + 1),
                                                       juce::File(), "*.wav;*.aiff;*.aif;*.mp3");
    // The dialog runs asynchronously, so the chooser is held in fileChooser to stay alive until
    // the answer comes.
    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [self = SafePointer (this)] (const juce::FileChooser& chosen)
                              {
                                  const auto file = chosen.getResult();

                                  // Cancelling yields an empty File, which is passed over here.
                                  if (self != nullptr && file != juce::File() && ! file.isDirectory())
                                      self->importIntoPad (self->selectedPad, file);
                              });
}

void BuiltInSamplerEditor::importIntoPad (int index, const juce::File& file)
{
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr || ! isPadIndex (index))
        return;

    if (importFileIntoPad (*sampler, index, file))
        kitSaver.saveNow();
    else if (Sample::read (file).has_value())
        // A file that is no sound is passed over in silence; one that is, but could not be kept, is not.
        showNotice ("Load Sample", file.getFileName().quoted() + " could not be copied into the working kit.",
                    juce::MessageBoxIconType::WarningIcon);

    selectPad (index);
}

bool BuiltInSamplerEditor::isInterestedInFileDrag (const juce::StringArray& files)
{
    // One sound file among those dragged is enough to accept the drag.
    return std::ranges::any_of (files, isSoundFile);
}

void BuiltInSamplerEditor::filesDropped (const juce::StringArray& files, int x, int y)
{
    if (files.isEmpty())
        return;

    auto target = selectedPad;

    // The drop position and the pads' bounds share this component's coordinates. A drop that hits
    // no pad goes to the selected one.
    for (const auto& view : pads)
        if (view->getBounds().contains (x, y))
            target = view->index;

    importIntoPad (target, juce::File (files[0]));
}

bool BuiltInSamplerEditor::keyPressed (const juce::KeyPress& key)
{
    // With KBD off this returns false without asking padKeys, so the key travels on to the parent
    // components.
    return keysPlayPads && padKeys.keyPressed (key, appShortcutsEnabled);
}

bool BuiltInSamplerEditor::keyStateChanged (bool)
{
    // Runs even with KBD off, so a pad held when the mode was switched off can still be released.
    // Returning false lets others see the change too.
    padKeys.keysChanged();
    return false;
}

void BuiltInSamplerEditor::focusLost (FocusChangeType cause)
{
    // Once the focus is gone, key releases arrive elsewhere and a held pad would hang. A loss
    // through a mouse click is exempt, so held keys are not cut off by using a control.
    if (cause != focusChangedByMouseClick)
        padKeys.releaseAll();
}

bool BuiltInSamplerEditor::shouldTakeKeyboardFocus() const
{
    // hasKeyboardFocus (true) includes the children, so a child that is being typed into keeps the
    // focus.
    if (! keysPlayPads || ! isShowing() || hasKeyboardFocus (true))
        return false;

    const auto* window = dynamic_cast<juce::TopLevelWindow*> (getTopLevelComponent());
    return window != nullptr && window->isActiveWindow()
           && juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
}

void BuiltInSamplerEditor::followPads (PadSamplerEngine* sampler)
{
    // With no sampler each view is given nullptr, but selection and key mode are still passed on.
    for (auto& view : pads)
        view->follow (sampler != nullptr ? &sampler->pads[(std::size_t) view->index] : nullptr,
                      sampler != nullptr && sampler->learnPad == view->index, view->index == selectedPad, keysPlayPads);
}

void BuiltInSamplerEditor::followEngine()
{
    // A change of look also needs a new layout, because layOut() passes the look to SamplerLayout.
    if (const auto skinned = minimalLook() == nullptr; skinned != skinnedLook)
    {
        skinnedLook = skinned;
        applyButtonColours();
        resized();
    }

    const auto palette = SamplerPalette::current();
    auto* sampler = findSamplerEngine();

    mic.follow (palette);
    followPads (sampler);
    refreshPadControls();

    if (sampler != nullptr)
    {
        const auto learning = sampler->learnPad.load();

        // Acts once, on the step from a pad to -1: a last value of 3 and now -1 saves the kit and
        // turns MIDI off, while -1 twice does nothing. It covers both a learnt note and learning
        // switched off by hand.
        if (lastLearnPad >= 0 && learning < 0)
        {
            kitSaver.saveNow();
            refreshPadControls();
            midiButton.setToggleState (false, juce::dontSendNotification);
        }

        lastLearnPad = learning;
    }

    if (shouldTakeKeyboardFocus())
        grabKeyboardFocus();

    waveDisplay.followPlayhead();

    looper.follow (palette);
}

void BuiltInSamplerEditor::lookAndFeelChanged()
{
    InstrumentEditor::lookAndFeelChanged();
    skinnedLook = minimalLook() == nullptr;
    applyButtonColours();
}

void BuiltInSamplerEditor::applyButtonColours()
{
    const auto palette = SamplerPalette::current();

    // The common colours come first; the recording red and the special "on" faces below replace
    // parts of them and would be lost in the opposite order.
    for (auto* key : allButtons())
        palette.colourButton (*key);

    if (mic.isRecording())
        mic.micButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffe74c3c));

    monoOutButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (toggledOnFace));
    kbdButton.setColour (juce::TextButton::buttonOnColourId, palette.kbdOn);
    midiButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (midiOnFace));
    shortcutsButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (shortcutsOnFace));
    looper.colour (palette);

    for (auto* slider : { &padControls.pitchSlider, &padControls.gainSlider, &padControls.panSlider, &looper.bpm })
        palette.colourSlider (*slider);

    looper.bpm.setLookAndFeel (&valueLook);

    padControls.colour (palette);
    titleLabel.setColour (juce::Label::textColourId, palette.title);

    // paint() draws the title itself on a skinned panel, so the label would double it.
    titleLabel.setVisible (! palette.skinned);

    for (auto& view : pads)
        view->repaint();

    repaint();
}

void BuiltInSamplerEditor::paint (juce::Graphics& g)
{
    const auto palette = SamplerPalette::current();
    const auto w = getWidth(), h = getHeight();

    if (! palette.skinned)
    {
        g.fillAll (juce::Colour (0xff2b2f36));
    }
    else
    {
        if (panelImage.isValid())
            g.drawImage (panelImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        else
            g.fillAll (juce::Colours::black);

        // Fractions of the panel keep the title in place at any size. At 1180 by 620, left is 98,
        // top is 47 and width is 992, which puts the text at y 55 and the rule at y 83.
        const auto left = w / 12, top = (int) ((float) h * 75.0f / 971.0f), width = (int) ((float) w * 323.0f / 384.0f);
        g.setColour (skinDeviceTextColour (juce::Colour (0xffd0c0b0)));
        g.setFont (boldFont (18.0f));
        g.drawText ("QVZ PAD SAMPLER", left, top + 8, width, 26, juce::Justification::centred);
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x33));
        g.fillRect (left + 22, top + 36, width - 44, 2);
    }
}

void BuiltInSamplerEditor::layOut()
{
    const SamplerLayout layout (getLocalBounds(), minimalLook() == nullptr);
    titleLabel.setBounds (layout.title);

    auto header = layout.header.translated (2, 0);

    // Fills the header from its right edge, so KIT ends up outermost. Widths shrink to what is
    // left: in a header 100 wide, KIT takes 84, the gap 6, MONO OUT gets the last 10, trimmed to
    // 6, and the others are empty.
    for (auto [key, width] : { std::pair { &kitButton, 84 },
                               { &monoOutButton, 104 },
                               { &kbdButton, 64 },
                               { &midiButton, 64 },
                               { &shortcutsButton, 120 } })
    {
        auto slot = header.removeFromRight (std::min (width, header.getWidth()));
        key->setBounds (slot.withTrimmedRight (std::min (4, slot.getWidth())));
        header.removeFromRight (std::min (6, header.getWidth()));
    }

    for (const auto& view : pads)
        view->setBounds (layout.padArea (view->index));

    padControls.padInfoLabel.setBounds (layout.padInfo);
    waveDisplay.setBounds (layout.wave);

    using Slots = std::initializer_list<std::tuple<juce::Component*, int, int>>;
    auto controls = layout.controls;

    // The list order is the order on screen from the left. Each entry gives width and following
    // gap, 912 pixels in all, so widening one part pushes the later ones along.
    for (const auto& [part, width, gap] : Slots { { &padControls.pitchCaption, 40, 0 },
                                                  { &padControls.pitchSlider, 150, 10 },
                                                  { &padControls.gainCaption, 36, 0 },
                                                  { &padControls.gainSlider, 150, 10 },
                                                  { &padControls.panCaption, 30, 0 },
                                                  { &padControls.panSlider, 150, 14 },
                                                  { &padControls.modeButton, 96, 6 },
                                                  { &padControls.loadButton, 66, 6 },
                                                  { &mic.micButton, 76, 6 },
                                                  { &padControls.clearButton, 66, 0 } })
        part->setBounds (SamplerLayout::takeLeft (controls, width, gap));

    auto captions = layout.captions;
    // The microphone label is served first, with up to 430 pixels; the looper's caption gets the
    // rest, which is nothing in a row of 430 or less.
    mic.micLabel.setBounds (captions.removeFromRight (std::min (captions.getWidth(), 430)));
    looper.caption.setBounds (captions);

    looper.layOut (layout.looper);
    looper.progressBar.setBounds (layout.progress);
}
} // namespace corvan
