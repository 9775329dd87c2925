#include "editors/sampler/BuiltInSamplerEditor.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/widgets/Alerts.h"

namespace corvan
{
namespace
{
constexpr int designWidth = 1180, designHeight = 620, refreshMs = 33;
constexpr float flashDecay = 0.8f, levelToFlash = 4.0f, unlitFlash = 0.01f;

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

juce::String noteName (int note)
{
    return juce::MidiMessage::getMidiNoteName (note, true, true, 3);
}

juce::String modeText (const SamplerPad& pad)
{
    return pad.loop.isOn() ? "LOOP" : pad.oneShot.isOn() ? "ONE-SHOT" : "GATE";
}

bool isSoundFile (const juce::String& path)
{
    for (const auto* extension : { ".wav", ".aif", ".aiff", ".mp3", ".m4a" })
        if (path.endsWithIgnoreCase (extension))
            return true;

    return false;
}

bool keyIsDown (char key)
{
    return juce::KeyPress::isKeyCurrentlyDown (key) || juce::KeyPress::isKeyCurrentlyDown (key - 'A' + 'a');
}

/** Cuts `width` off the left of the row, then a gap; neither more than is left. */
juce::Rectangle<int> takeLeft (juce::Rectangle<int>& row, int width, int gapAfter = 0)
{
    auto slot = row.removeFromLeft (std::min (width, row.getWidth()));
    row.removeFromLeft (std::min (gapAfter, row.getWidth()));
    return slot;
}

juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int gapBefore, int height)
{
    area.removeFromTop (std::min (gapBefore, area.getHeight()));
    return area.removeFromTop (std::min (height, area.getHeight()));
}
} // namespace

BuiltInSamplerEditor::BuiltInSamplerEditor (SpoolvaneDelayAudioProcessor& owner,
                                            std::shared_ptr<InstrumentPlugin> edited)
    : InstrumentEditor (owner, std::move (edited), samplerDesign()),
      kitSaver ([this] { return findSamplerEngine(); },
                [] (const juce::Result& failed) { reportFailure ("Save Kit", failed); }),
      kitMenu ([this] { return findSamplerEngine(); }, kitSaver, [this] { selectPad (selectedPad); }),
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
    savedNoteTarget = processor.engine.rack.instruments.noteTargetSlot.exchange (std::max (0, slotIndex()));
    panelImage = skinDevicePanelImage (true);

    for (int index = 0; index < numSamplerPads; ++index)
    {
        auto& view = *pads.emplace_back (std::make_unique<SamplerPadView> (index));
        view.onPress = [this] (int n) { triggerPad (n); };
        view.onRelease = [this] (int n) { releasePad (n); };
        view.onMenu = [this] (int n) { showPadMenu (n); };
        addAndMakeVisible (view);
    }

    waveDisplay.findPad = [this]() -> SamplerPad*
    {
        auto* sampler = findSamplerEngine();
        return sampler != nullptr ? &sampler->pads[(std::size_t) selectedPad] : nullptr;
    };
    waveDisplay.onTrimChanged = [this] { kitSaver.saveNow(); };
    addAndMakeVisible (waveDisplay);

    titleLabel.setFont (boldFont (17.0f));
    padInfoLabel.setFont (monoFont (15.0f));
    padInfoLabel.setJustificationType (juce::Justification::centredLeft);

    for (auto* label : { &titleLabel, &padInfoLabel, &pitchCaption, &gainCaption, &panCaption })
    {
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    for (auto* caption : { &pitchCaption, &gainCaption, &panCaption })
        caption->setFont (boldFont (11.0f));

    setUpSlider (pitchSlider, -24.0, 24.0, 1.0, 0);
    setUpSlider (gainSlider, 0.0, 2.0, 0.01, 2);
    setUpSlider (panSlider, -1.0, 1.0, 0.01, 2);
    panSlider.setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);

    for (auto* toggle : { &monoOutButton, &midiButton, &kbdButton, &shortcutsButton })
        toggle->setClickingTogglesState (true);

    modeButton.onClick = [this] { cycleMode(); };
    loadButton.onClick = [this] { chooseSampleForPad(); };
    clearButton.onClick = [this]
    {
        if (auto* sampler = findSamplerEngine())
        {
            sampler->pads[(std::size_t) selectedPad].clear();
            kitSaver.saveNow();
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
        if (auto* sampler = findSamplerEngine())
            sampler->learnPad.exchange (midiButton.getToggleState() ? selectedPad : -1);
    };
    kbdButton.onClick = [this]
    {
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
    shortcutsButton.setToggleState (appShortcutsEnabled, juce::dontSendNotification);
    shortcutsButton.setButtonText (appShortcutsEnabled ? "Shortcuts: On" : "Shortcuts: Off");
    shortcutsButton.setTooltip ("Allow app keyboard shortcuts (spacebar transport, etc.) while playing the pads with "
                                "the keyboard. Pad keys always play. Off by default.");

    for (auto* key : allButtons())
    {
        key->setLookAndFeel (&buttonLook);
        addAndMakeVisible (key);
    }

    for (auto* child : getChildren())
    {
        child->setWantsKeyboardFocus (false);
        child->setMouseClickGrabsKeyboardFocus (false);
    }

    selectPad (0);

    keysPlayPads = samplerKeysPlayPads;
    kbdButton.setToggleState (keysPlayPads, juce::dontSendNotification);

    skinnedLook = minimalLook() == nullptr;
    applyButtonColours();
    takeDesignSize();

    if (keysPlayPads)
        grabKeyboardFocus();
}

BuiltInSamplerEditor::~BuiltInSamplerEditor()
{
    releaseHeldKeys();
    mic.finishIfRecording();
    kitSaver.flush();

    if (auto* sampler = findSamplerEngine())
        sampler->learnPad.exchange (-1);

    processor.engine.rack.instruments.noteTargetSlot.exchange (savedNoteTarget);

    for (auto* key : allButtons())
        key->setLookAndFeel (nullptr);

    for (auto* slider : { &pitchSlider, &gainSlider, &panSlider, &looper.bpm })
        slider->setLookAndFeel (nullptr);
}

std::vector<juce::TextButton*> BuiltInSamplerEditor::allButtons()
{
    std::vector<juce::TextButton*> keys { &modeButton,    &loadButton, &mic.micButton, &clearButton,    &kitButton,
                                          &monoOutButton, &midiButton, &kbdButton,     &shortcutsButton };
    const auto rest = looper.keys();
    keys.insert (keys.end(), rest.begin(), rest.end());
    return keys;
}

PadSamplerEngine* BuiltInSamplerEditor::findSamplerEngine() const
{
    if (entry == nullptr || entry->type != InstrumentType::padSampler || slotIndex() < 0)
        return nullptr;

    return dynamic_cast<PadSamplerEngine*> (entry->engine.get());
}

int BuiltInSamplerEditor::slotIndex() const
{
    const auto& slots = processor.engine.rack.instruments.instrumentSlots;
    const auto found = std::ranges::find (slots, entry);
    return found != slots.end() ? (int) std::distance (slots.begin(), found) : -1;
}

void BuiltInSamplerEditor::setUpSlider (juce::Slider& slider, double low, double high, double step, int decimals)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setRange (low, high, step);
    slider.setNumDecimalPlacesToDisplay (decimals);
    slider.setLookAndFeel (&valueLook);
    slider.onValueChange = [this, &slider] { padEdited (slider); };
    slider.onDragEnd = [this] { kitSaver.flush(); };
    addAndMakeVisible (slider);
}

void BuiltInSamplerEditor::padEdited (juce::Slider& slider)
{
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr)
        return;

    auto& edited = sampler->pads[(std::size_t) selectedPad];
    auto& control = &slider == &pitchSlider ? edited.pitch : &slider == &gainSlider ? edited.gain : edited.pan;
    control.set ((float) slider.getValue());

    // The steps of a drag are written together when it ends; a typed or stepped value after a pause.
    kitSaver.saveSoon();
}

void BuiltInSamplerEditor::cycleMode()
{
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr)
        return;

    auto& edited = sampler->pads[(std::size_t) selectedPad];
    const auto wasLoop = edited.loop.isOn(), wasOneShot = edited.oneShot.isOn();

    // GATE, then LOOP, then ONE-SHOT.
    edited.loop.set (! wasLoop && ! wasOneShot);
    edited.oneShot.set (wasLoop);
    kitSaver.saveNow();
    refreshPadControls();
}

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

    const auto& shown = sampler->pads[(std::size_t) selectedPad];
    const auto holds = shown.holdsSample();
    const auto info =
        "PAD " + juce::String (selectedPad + 1) + "   " + (holds ? shown.sample.getName() : juce::String ("(empty)"));

    if (padInfoLabel.getText() != info)
        padInfoLabel.setText (info, juce::dontSendNotification);

    for (auto [slider, control] :
         { std::pair { &pitchSlider, &shown.pitch }, { &gainSlider, &shown.gain }, { &panSlider, &shown.pan } })
        if (! slider->isMouseButtonDown() && std::abs (slider->getValue() - control->get()) > 0.0001)
            slider->setValue (control->get(), juce::dontSendNotification);

    if (const auto mode = modeText (shown); modeButton.getButtonText() != mode)
        modeButton.setButtonText (mode);

    for (auto* control :
         std::initializer_list<juce::Component*> { &pitchSlider, &gainSlider, &panSlider, &modeButton, &clearButton })
        if (control->isEnabled() != holds)
            control->setEnabled (holds);

    if (monoOutButton.getToggleState() != sampler->params.monoOut.isOn())
        monoOutButton.setToggleState (sampler->params.monoOut.isOn(), juce::dontSendNotification);
}

void BuiltInSamplerEditor::triggerPad (int index)
{
    selectPad (index);
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr)
        return;

    const auto& hit = sampler->pads[(std::size_t) selectedPad];

    if (hit.loop.isOn() && hit.playPosition >= 0.0 && hit.playing)
    {
        sampler->releasePad (selectedPad);
    }
    else
    {
        processor.engine.rack.instruments.noteTargetSlot = slotIndex();
        sampler->triggerPad (selectedPad);
    }

    auto face = pad (selectedPad).getFace();
    face.flash = 1.0f;
    pad (selectedPad).show (face);
}

void BuiltInSamplerEditor::releasePad (int index)
{
    if (auto* sampler = findSamplerEngine(); sampler != nullptr && isPadIndex (index))
        if (! sampler->pads[(std::size_t) index].loop.isOn())
            sampler->releasePad (index);
}

juce::PopupMenu BuiltInSamplerEditor::buildPadMenu (int index)
{
    juce::PopupMenu menu;
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr || ! isPadIndex (index))
        return menu;

    const auto& shown = sampler->pads[(std::size_t) index];
    menu.addSectionHeader ("PAD " + juce::String (index + 1));
    menu.addItem (copyPad, "Copy Sample + Settings", shown.holdsSample());
    menu.addItem (pasteToPad, "Paste to Pad", clipboard.has_value());
    menu.addSeparator();
    menu.addItem (learnNote, sampler->learnPad == index ? "Cancel MIDI Learn" : "MIDI Learn (press a key)");
    menu.addItem (noteInfo, "Note: " + noteName (shown.note), false);
    menu.addSeparator();
    menu.addItem (clearPad, "Clear Pad", shown.holdsSample());
    return menu;
}

void BuiltInSamplerEditor::showPadMenu (int index)
{
    selectPad (index);

    if (findSamplerEngine() == nullptr)
        return;

    buildPadMenu (index).showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&pad (index)),
                                        [self = SafePointer (this), index] (int chosen)
                                        {
                                            if (self != nullptr)
                                                self->handlePadMenuResult (index, chosen);
                                        });
}

void BuiltInSamplerEditor::handlePadMenuResult (int index, int chosen)
{
    auto* sampler = findSamplerEngine();

    if (sampler == nullptr || ! isPadIndex (index))
        return;

    auto& target = sampler->pads[(std::size_t) index];

    switch (chosen)
    {
        case copyPad:
            if (target.holdsSample())
                clipboard = copyOf (target);
            break;

        case pasteToPad:
            if (clipboard)
            {
                // The pasted sound gets a file of its own, so a later take on either pad leaves the other alone.
                reportFailure ("Paste to Pad", pasteIntoPad (*sampler, index, *clipboard));
                selectPad (index);
            }
            break;

        case learnNote: sampler->learnPad.exchange (sampler->learnPad == index ? -1 : index); break;

        case clearPad:
            target.clear();
            kitSaver.saveNow();
            selectPad (index);
            break;

        default: break;
    }
}

void BuiltInSamplerEditor::chooseSampleForPad()
{
    fileChooser = std::make_unique<juce::FileChooser> ("Load Sample to Pad " + juce::String (selectedPad + 1),
                                                       juce::File(), "*.wav;*.aiff;*.aif;*.mp3;*.m4a");
    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [self = SafePointer (this)] (const juce::FileChooser& chosen)
                              {
                                  const auto file = chosen.getResult();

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
    return std::ranges::any_of (files, isSoundFile);
}

void BuiltInSamplerEditor::filesDropped (const juce::StringArray& files, int x, int y)
{
    if (files.isEmpty())
        return;

    auto target = selectedPad;

    for (const auto& view : pads)
        if (view->getBounds().contains (x, y))
            target = view->index;

    importIntoPad (target, juce::File (files[0]));
}

bool BuiltInSamplerEditor::keyPressed (const juce::KeyPress& key)
{
    if (! keysPlayPads || key.getModifiers().isCtrlDown())
        return false;

    const auto code = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());
    const auto index = juce::String (padKeys).indexOfChar (code);

    if (index < 0)
        return ! appShortcutsEnabled;

    if (std::ranges::find (heldPadKeys, index) == heldPadKeys.end())
    {
        heldPadKeys.push_back (index);
        triggerPad (index);
    }

    return true;
}

bool BuiltInSamplerEditor::keyStateChanged (bool)
{
    for (auto held = heldPadKeys.rbegin(); held != heldPadKeys.rend();)
    {
        if (keyIsDown (padKeys[*held]))
        {
            ++held;
            continue;
        }

        releasePad (*held);
        held = decltype (held) (heldPadKeys.erase (std::next (held).base()));
    }

    return false;
}

void BuiltInSamplerEditor::focusLost (FocusChangeType cause)
{
    if (cause != focusChangedByMouseClick)
        releaseHeldKeys();
}

void BuiltInSamplerEditor::releaseHeldKeys()
{
    for (const auto index : std::exchange (heldPadKeys, {}))
        releasePad (index);
}

bool BuiltInSamplerEditor::shouldTakeKeyboardFocus() const
{
    if (! keysPlayPads || ! isShowing() || hasKeyboardFocus (true))
        return false;

    const auto* window = dynamic_cast<juce::TopLevelWindow*> (getTopLevelComponent());
    return window != nullptr && window->isActiveWindow()
           && juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0;
}

void BuiltInSamplerEditor::followPads (PadSamplerEngine* sampler)
{
    for (auto& view : pads)
    {
        auto face = view->getFace();
        const auto level =
            sampler != nullptr
                ? juce::jlimit (0.0f, 1.0f, levelToFlash * sampler->pads[(std::size_t) view->index].outputLevel)
                : 0.0f;
        face.flash =
            level > face.flash ? level : (face.flash * flashDecay < unlitFlash ? 0.0f : face.flash * flashDecay);
        face.selected = view->index == selectedPad;
        face.showKey = keysPlayPads;
        face.keyText = juce::String::charToString (padKeys[view->index]);

        if (sampler != nullptr)
        {
            const auto& shown = sampler->pads[(std::size_t) view->index];
            face.hasSample = shown.holdsSample();
            face.name = shown.sample.getName();
            face.learning = sampler->learnPad == view->index;
            face.noteText = noteName (shown.note);
        }
        else
        {
            face.hasSample = face.learning = false;
            face.name = face.noteText = {};
        }

        view->show (face);
    }
}

void BuiltInSamplerEditor::followEngine()
{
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

    auto playhead = -1.0f;

    if (sampler != nullptr)
    {
        const auto& shown = sampler->pads[(std::size_t) selectedPad];
        const auto sample = shown.sample.get();

        if (const double position = shown.playPosition;
            position >= 0.0 && sample != nullptr && sample->getLength() >= 2)
            playhead = (float) (position / sample->getLength());
    }

    waveDisplay.setPlayhead (playhead);

    if (const auto progress = looper.follow (palette); progress != looperProgress)
    {
        looperProgress = progress;
        repaint (progressBarArea.expanded (1));
    }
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

    for (auto* key : allButtons())
    {
        key->setColour (juce::TextButton::buttonColourId, palette.buttonFace);
        key->setColour (juce::TextButton::textColourOffId, palette.buttonText);
        key->setColour (juce::TextButton::textColourOnId, palette.buttonText);
    }

    if (mic.isRecording())
        mic.micButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffe74c3c));

    monoOutButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (toggledOnFace));
    kbdButton.setColour (juce::TextButton::buttonOnColourId, palette.kbdOn);
    midiButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (midiOnFace));
    shortcutsButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (shortcutsOnFace));
    looper.colour (palette);

    for (auto* slider : { &pitchSlider, &gainSlider, &panSlider, &looper.bpm })
    {
        slider->setColour (juce::Slider::trackColourId, palette.sliderTrack);
        slider->setColour (juce::Slider::backgroundColourId, palette.sliderBackground);
        slider->setColour (juce::Slider::textBoxTextColourId, palette.sliderText);
        slider->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (valueBoxOutline));
    }

    looper.bpm.setLookAndFeel (&valueLook);

    for (auto* caption : { &pitchCaption, &gainCaption, &panCaption })
        caption->setColour (juce::Label::textColourId, palette.caption);

    for (auto* label : { &titleLabel, &padInfoLabel })
        label->setColour (juce::Label::textColourId, palette.title);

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

        const auto left = w / 12, top = (int) ((float) h * 75.0f / 971.0f), width = (int) ((float) w * 323.0f / 384.0f);
        g.setColour (skinDeviceTextColour (juce::Colour (0xffd0c0b0)));
        g.setFont (boldFont (18.0f));
        g.drawText ("QVZ PAD SAMPLER", left, top + 8, width, 26, juce::Justification::centred);
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x33));
        g.fillRect (left + 22, top + 36, width - 44, 2);
    }

    if (progressBarArea.getWidth() >= 1)
    {
        const auto bar = progressBarArea.toFloat();
        g.setColour (juce::Colour (progressTrough));
        g.fillRoundedRectangle (bar, 4.0f);

        if (looperProgress >= 0.0f)
        {
            g.setColour (palette.progress);
            g.fillRoundedRectangle (bar.withWidth (bar.getWidth() * juce::jlimit (0.0f, 1.0f, looperProgress)), 4.0f);
        }
    }
}

void BuiltInSamplerEditor::layOut()
{
    const auto w = getWidth(), h = getHeight();
    const auto skinned = minimalLook() == nullptr;
    juce::Rectangle<int> area, header;
    int gridHeight = 0, waveHeight = 0;

    if (! skinned)
    {
        area = getLocalBounds().reduced (14);
        header = area.removeFromTop (30);
        titleLabel.setBounds (header.withWidth (std::min (220, header.getWidth())));
        gridHeight = 240;
        waveHeight = 96;
    }
    else
    {
        area = { 18 + w / 12, (int) ((float) h * 75.0f / 971.0f) + 10,
                 std::max (0, (int) ((float) w * 323.0f / 384.0f) - 36),
                 std::max (0, (int) ((float) h * 825.0f / 971.0f) - 20) };
        area.removeFromTop (30);
        header = area.removeFromTop (30);
        gridHeight = 196;
        waveHeight = 84;
    }

    auto row = header.translated (2, 0);

    for (auto [key, width] : { std::pair { &kitButton, 84 },
                               { &monoOutButton, 104 },
                               { &kbdButton, 64 },
                               { &midiButton, 64 },
                               { &shortcutsButton, 120 } })
    {
        auto slot = row.removeFromRight (std::min (width, row.getWidth()));
        key->setBounds (slot.withTrimmedRight (std::min (4, slot.getWidth())));
        row.removeFromRight (std::min (6, row.getWidth()));
    }

    const auto grid = takeTop (area, 8, gridHeight);
    const auto padWidth = grid.getWidth() / 4, padHeight = grid.getHeight() / 2;

    for (const auto& view : pads)
        view->setBounds (grid.getX() + (view->index % 4) * padWidth, grid.getY() + (view->index / 4) * padHeight,
                         padWidth, padHeight);

    padInfoLabel.setBounds (takeTop (area, 6, 22));
    waveDisplay.setBounds (takeTop (area, 4, waveHeight));

    auto controls = takeTop (area, 10, 28);
    pitchCaption.setBounds (takeLeft (controls, 40));
    pitchSlider.setBounds (takeLeft (controls, 150, 10));
    gainCaption.setBounds (takeLeft (controls, 36));
    gainSlider.setBounds (takeLeft (controls, 150, 10));
    panCaption.setBounds (takeLeft (controls, 30));
    panSlider.setBounds (takeLeft (controls, 150, 14));
    modeButton.setBounds (takeLeft (controls, 96, 6));
    loadButton.setBounds (takeLeft (controls, 66, 6));
    mic.micButton.setBounds (takeLeft (controls, 76, 6));
    clearButton.setBounds (takeLeft (controls, 66));

    auto captions = takeTop (area, skinned ? 10 : 14, 16);
    mic.micLabel.setBounds (captions.removeFromRight (std::min (captions.getWidth(), 430)));
    looper.caption.setBounds (captions);

    looper.layOut (takeTop (area, 4, 30));
    progressBarArea = takeTop (area, 8, 10);
}
} // namespace corvan
