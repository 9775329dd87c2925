/*
 * Builds the drum machine's panel from the engine's parameters: pattern keys, a grid of steps, a
 * mixer channel per drum and the master controls. Clicks look the engine up again, write to it,
 * mark the reel as changed and refresh the display at once. The other way, `followEngine` carries
 * the engine's state to the keys without notification, so that showing a value does not count as
 * an edit. `layOut` fills `sections` in a fixed order, on which `matrixArea` and `paint` rely by
 * index. Without an engine the constructor stops early, and layout and painting then skip the
 * panel.
 */
#include "editors/rhythm/BuiltInRhythmEditor.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "engine/rack/InstrumentPlugin.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
constexpr int designWidth = 1350, designHeight = 480, refreshMs = 33;
constexpr juce::uint32 keyFace = 0xffd0c0b0, masterKeyFace = 0xffd8ccb8, masterKeyText = 0xff1a1a1a;
constexpr juce::uint32 patternLit = 0xff849c82, patternLitText = 0xfff7f3e8, clearLit = 0xff222222;
constexpr juce::uint32 rowInk = 0xffd3d3d3;
// The pattern keys share this radio group, so lighting one puts out the others.
constexpr int patternGroup = 7878;

const char* const masterKnobs[] { "rmVolume", "rmBpm", "rmSeqLen", "rmSwing" };

// Joins a prefix and the drum's key into the attribute under which a mixer knob is made, found and
// placed. All three uses must build it here, or a lookup misses the knob.
juce::String voiceKey (const char* prefix, int voice)
{
    return prefix + juce::String (drums[(size_t) voice].key);
}

juce::String wholeNumber (double value)
{
    return juce::String (juce::roundToInt (value));
}

InstrumentEditor::Design rhythmDesign()
{
    // In `valueText`, a value without a unit keeps two decimals, so 0.5 reads "0.50"; one with a
    // unit is rounded and joined to it without a space.
    return { .title = "QVZ Velloran Rhythm Machine",
             .presetKey = RhythmMachineEngine::presetFolderKey,
             .width = designWidth,
             .height = designHeight,
             .marginShare = 0.083333336f,
             .contentShare = 0.8411458f,
             .refreshMs = refreshMs,
             .captionHeight = 10.0f,
             .hasKeyboard = false,
             .barY = 45,
             .titleY = 32,
             .learnButtonX = 18,
             .valueText = [] (const juce::String& unit, double value)
             { return unit.isEmpty() ? juce::String (value, 2) : wholeNumber (value) + unit; } };
}

void colourText (juce::TextButton& key, juce::Colour off, juce::Colour on)
{
    key.setColour (juce::TextButton::textColourOffId, off);
    key.setColour (juce::TextButton::textColourOnId, on);
}
} // namespace

BuiltInRhythmEditor::BuiltInRhythmEditor (SpoolvaneDelayAudioProcessor& owner, std::shared_ptr<InstrumentPlugin> edited)
    : InstrumentEditor (owner, edited, rhythmDesign()),
      steps (*this, keyLook, edited, [this] { markChanged(); }),
      samples (
          edited,
          [this] (int voice)
          {
              // Sent with notification, so the change takes the same way as a turn of the knob by
              // hand and reaches the engine. Null when the voice has no such knob.
              if (auto* length = dynamic_cast<juce::Slider*> (widgetOf (voiceKey ("l", voice))))
                  length->setValue (1.0, juce::sendNotificationSync);
          },
          [this] { markChanged(); })
{
    auto* machine = rhythmEngineOf (entry);

    // Leaves the panel without pattern keys, which is how `layOut` knows that there is nothing to
    // place.
    if (machine == nullptr)
        return;

    // The number of keys and their captions come from the control's list of choices.
    const auto& patterns = machine->params.selectedPattern.spec.choices;

    for (int pattern = 0; pattern < patterns.size(); ++pattern)
    {
        auto& key = *patternButtons.emplace_back (std::make_unique<juce::TextButton> (patterns[pattern]));
        key.setClickingTogglesState (true);
        key.setRadioGroupId (patternGroup);
        key.onClick = [this, pattern]
        {
            // Looked up at each click, because the entry may have lost or changed its engine since
            // the key was made.
            if (auto* rhythm = rhythmEngineOf (entry))
            {
                rhythm->params.selectPattern (pattern);
                markChanged();
                // Shows the new pattern's steps now and not at the next tick.
                steps.follow();
            }
        };
    }

    for (const auto& drum : drums)
    {
        auto& label = *rowLabels.emplace_back (std::make_unique<juce::Label> (drum.caption, drum.caption));
        label.setJustificationType (juce::Justification::centredRight);
        label.setFont (plainFont (11.0f));
        // Lets clicks on a label through to what lies beneath it.
        label.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    for (int voice = 0; voice < numDrums; ++voice)
        for (const auto* prefix : { "v", "t", "l" })
            if (auto* knob = addKnob (voiceKey (prefix, voice)))
                knob->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);

    for (const auto* attribute : masterKnobs)
        addKnob (attribute);

    // Kept because `followEngine` needs this knob on each tick. It stays null if the knob was not
    // made.
    tempoKnob = dynamic_cast<juce::Slider*> (widgetOf ("rmBpm"));

    for (const auto* attribute : { "rmBpm", "rmSeqLen" })
        if (auto* knob = dynamic_cast<juce::Slider*> (widgetOf (attribute)))
        {
            knob->textFromValueFunction = wholeNumber;
            // A new text function does not by itself change the text already shown.
            knob->updateText();
        }

    if ((syncButton = addToggle ("rmSync")) != nullptr)
    {
        // Gives the key the control's learn id, which knobs and lists also carry as their
        // component id.
        syncButton->setComponentID (machine->params.tempoSync.spec.learnId);
        syncButton->setTooltip (
            "Locks this machine to the project tempo grid, so it lands on the same downbeat as the other synced "
            "devices. It plays whenever its own PLAY is on -- the reel need not be rolling.\n\nWith Lock Devices "
            "To "
            "Reel on (the default) the grid follows the reel, head-gap compensated, so it stays tight to a part "
            "you "
            "already printed to tape.");
    }

    playButton.setComponentID (machine->params.playing.spec.learnId);
    // JUCE flips the state before it calls `onClick`, so `playClicked` reads the state that the
    // user wants.
    playButton.setClickingTogglesState (true);
    playButton.onClick = [this] { playClicked(); };

    clearButton.onClick = [this]
    {
        if (auto* rhythm = rhythmEngineOf (entry))
        {
            rhythm->params.clearSteps();
            markChanged();
            steps.follow();
        }
    };

    padsButton.onClick = [this] { drumPadsWindow.raise (processor, entry); };
    matrixButton.onClick = [this] { matrixWindow.raise (processor, entry); };

    for (auto& key : patternButtons)
        addAndMakeVisible (*key);

    samples.addTo (*this);

    for (auto* key : { &playButton, &clearButton, &padsButton, &matrixButton })
        addAndMakeVisible (key);

    for (auto* key : std::initializer_list<juce::TextButton*> { &playButton, &clearButton, &padsButton, &matrixButton })
        key->setLookAndFeel (&keyLook);

    for (auto& key : patternButtons)
        key->setLookAndFeel (&keyLook);

    if (syncButton != nullptr)
        syncButton->setLookAndFeel (&keyLook);

    // Must come after the last child is added, since a child added later would be missed. Keeping
    // focus off the children leaves the computer's keys to the editor when a control is clicked.
    for (auto* child : getChildren())
    {
        child->setWantsKeyboardFocus (false);
        child->setMouseClickGrabsKeyboardFocus (false);
    }

    // Colours and engine values are set first; the size comes last, since placing needs the
    // widgets to be there.
    lookAndFeelChanged();
    followEngine();
    takeDesignSize();
}

BuiltInRhythmEditor::~BuiltInRhythmEditor()
{
    // The two windows were opened from this editor's members, so they are closed before those
    // members go.
    matrixWindow.close();
    drumPadsWindow.close();

    // The sync key belongs to the base class and outlives `keyLook`, a member of this one, so it
    // must let go of the look here. It is null when the engine has no such control.
    for (auto* key : { &playButton, &clearButton, &padsButton, &matrixButton, syncButton })
        if (key != nullptr)
            key->setLookAndFeel (nullptr);

    for (auto& key : patternButtons)
        key->setLookAndFeel (nullptr);
}

void BuiltInRhythmEditor::playClicked()
{
    if (auto* rhythm = rhythmEngineOf (entry))
    {
        // The toggle state is already the new one. Whether the machine starts now or waits is left
        // to the engine, and `followEngine` then shows the outcome as STOP or WAIT.
        rhythm->setRunning (playButton.getToggleState(), processor.engine.settings.deviceBarLaunch);
        markChanged();
        followEngine();
    }
}

// Runs after each tick and after edits made here. Each widget is compared before it is set, so an
// idle machine causes no repaints.
void BuiltInRhythmEditor::followEngine()
{
    auto* rhythm = rhythmEngineOf (entry);

    if (rhythm == nullptr)
        return;

    if (steps.follow())
        repaint (matrixArea());

    const auto& params = rhythm->params;

    // A stored index outside the row of keys leaves the keys as they are. The key is lit silently,
    // because its `onClick` would select the pattern again and mark the reel as changed.
    if (const auto pattern = (int) params.selectedPattern.getStored();
        juce::isPositiveAndBelow (pattern, (int) patternButtons.size()) && ! patternKey (pattern).getToggleState())
        patternKey (pattern).setToggleState (true, juce::dontSendNotification);

    const auto synced = params.tempoSync.isOn();

    if (tempoKnob != nullptr)
    {
        // Whatever turned the sync off, a preset or a controller included, gives TEMPO back to the hand.
        if (tempoKnob->isEnabled() == synced)
            tempoKnob->setEnabled (! synced);

        // While synced the knob displays the engine's tempo. Setting it silently keeps that tempo
        // from being written back as the user's own.
        if (synced && tempoKnob->getValue() != (double) params.bpm.get())
            tempoKnob->setValue (params.bpm.get(), juce::dontSendNotification);
    }

    samples.follow();

    // A start that is still pending counts as on: the key is lit and reads WAIT until the engine
    // clears the flag, even if `playing` is already set.
    const bool pending = rhythm->startPending, playing = params.playing.isOn();
    const auto caption = pending ? "WAIT" : playing ? "STOP" : "PLAY";

    // Left alone during a press, so that the click flips the state the user saw and not one
    // changed by a tick in between.
    if (playButton.getToggleState() != (pending || playing) && ! playButton.isMouseButtonDown())
        playButton.setToggleState (pending || playing, juce::dontSendNotification);

    if (playButton.getButtonText() != caption)
        playButton.setButtonText (caption);
}

void BuiltInRhythmEditor::applyPresetSamples (const juce::XmlElement* preset)
{
    auto* rhythm = rhythmEngineOf (entry);

    if (rhythm == nullptr)
        return;

    // No preset means an empty element, so the engine is given one to read in either case.
    rhythm->readPresetSamples (preset != nullptr ? *preset : juce::XmlElement (PresetStore::rootTag));
    // Reading the preset changes the engine directly, so the controls, steps and keys are all
    // brought up to it before the reel is marked.
    followControls();
    steps.follow();
    followEngine();
    markChanged();
}

PresetMenuOptions BuiltInRhythmEditor::presetOptions()
{
    auto options = InstrumentEditor::presetOptions();
    // The callback may run after the editor has been closed; the pointer is then null and the
    // choice does nothing.
    const SafePointer self (this);

    options.kitsLabel = "Velloran";
    options.kitsDefault = [self] (const juce::XmlElement* preset)
    {
        if (self != nullptr)
            self->applyPresetSamples (preset);
    };
    return options;
}

bool BuiltInRhythmEditor::isInterestedInFileDrag (const juce::StringArray& files)
{
    // JUCE asks this first and sends the drag and drop calls below only if the answer is true.
    // Their positions are in the editor's own coordinates.
    return DrumSampleKeys::isSampleDrag (files);
}

void BuiltInRhythmEditor::fileDragEnter (const juce::StringArray&, int x, int y)
{
    samples.dragMovedTo ({ x, y });
}

void BuiltInRhythmEditor::fileDragMove (const juce::StringArray&, int x, int y)
{
    samples.dragMovedTo ({ x, y });
}

void BuiltInRhythmEditor::fileDragExit (const juce::StringArray&)
{
    samples.dragEnded();
}

void BuiltInRhythmEditor::filesDropped (const juce::StringArray& files, int x, int y)
{
    samples.drop (files, { x, y });
}

juce::Rectangle<int> BuiltInRhythmEditor::matrixArea() const
{
    // Index 1 is the sequence matrix, by the order in `layOut`. Before the first layout the whole
    // editor stands in for it.
    return sections.size() > 1 ? sections[1].area : getLocalBounds();
}

void BuiltInRhythmEditor::layOut()
{
    if (patternButtons.empty())
        return;

    // At 1350 by 480 the left margin `g` is 112, the content width `f` 1135, `t` 37 and `e` 407.
    // The 145 taken from `e` is the 40 above the panels, a gap of 15 and the master panel's 90, so
    // the master panel ends at `t` + `e`, which is 444.
    const auto g = leftMargin(), f = contentWidth();
    const auto t = (int) ((float) getHeight() * 0.07723996f), e = (int) ((float) getHeight() * 0.84963953f);
    const auto top = t + 40, height = e - 145;

    const juce::Rectangle pattern (g + 15, top, (int) ((float) f * 0.17f), height);
    const juce::Rectangle matrix (pattern.getRight() + 15, top, (int) ((float) f * 0.38f), height);
    // Takes the width left over. The 60 is four gaps of 15, so at a content width of 1135 the
    // three panels are 192, 431 and 452 wide, and the mixer's right edge meets the master panel's
    // at 1232.
    const juce::Rectangle mixer (matrix.getRight() + 15, top, f - pattern.getWidth() - matrix.getWidth() - 60, height);
    const juce::Rectangle master (g + 15, pattern.getBottom() + 15, f - 30, 90);

    // This order is part of the contract: `matrixArea` and `paint` take the matrix as section 1
    // and the mixer as section 2.
    for (const auto& [title, area] : { std::pair { "PATTERN SELECT", pattern },
                                       { "SEQUENCE MATRIX", matrix },
                                       { "MIXER CHANNELS", mixer },
                                       { "MASTER CONTROL", master } })
        sections.push_back ({ .title = title, .area = area, .dividerY = 28, .dividerInset = 10 });

    const auto learnRight = learnButtonRight();
    padsButton.setBounds (learnRight + 16, t + 8, 62, 26);
    matrixButton.setBounds (learnRight + 86, t + 8, 74, 26);

    // Four keys to a row, with five equal gaps across. A panel of 192 by 262 gives keys 40 wide,
    // gaps of 6 across and 19 down, so rows are 45 apart. Integer division drops the remainders.
    const auto a = (pattern.getWidth() - 30) / 4, b = (pattern.getWidth() - 4 * a) / 5, c = (height - 164) / 5;

    for (int i = 0; i < (int) patternButtons.size(); ++i)
        patternKey (i).setBounds (pattern.getX() + b + (i % 4) * (a + b), pattern.getY() + 45 + c + (i / 4) * (c + 26),
                                  a, 26);

    // `q` is the width of a group of four steps, `k` the gap between its keys and `v` the gap
    // between rows. A matrix of 431 by 262 gives 95, 6 and 3, so step 5, the second key of the
    // second group, lies 95 + 22 to the right of step 0.
    const auto q = (matrix.getWidth() - 50) / 4, k = (q - 64) / 5, v = (height - 220) / 11;

    for (int voice = 0; voice < numDrums; ++voice)
    {
        const auto y = matrix.getY() + (voice + 1) * v + 16 * voice;
        rowLabels[(size_t) voice]->setBounds (matrix.getX() + 5, y + 48, 30, 20);

        for (int step = 0; step < numRhythmSteps; ++step)
            steps.at (voice, step)
                .setBounds (matrix.getX() + 35 + k + (step % 4) * (k + 16) + (step / 4) * q, y + 50, 16, 16);
    }

    // `w` is a channel's width and `h` the distance between its three rows of knobs. At a height
    // of 262 `h` is 57, just enough for a caption of 15 and a knob of 42.
    const auto w = mixer.getWidth() / numDrums, h = (height - 90) / 3;

    for (int voice = 0; voice < numDrums; ++voice)
    {
        const auto x = mixer.getX() + voice * w + w / 2;

        for (int row = 0; const auto* prefix : { "v", "t", "l" })
        {
            const auto y = mixer.getY() + row++ * h;
            place (voiceKey (prefix, voice), { x - 21, y + 70, 42, 42 }, { x - w / 2, y + 55, w, 15 });
        }

        sampleKey (voice).setBounds (x - w / 2 + 2, mixer.getBottom() - 25, w - 4, 18);
    }

    for (int i = 0; const auto* attribute : masterKnobs)
    {
        // The knob is 46 wide and its caption 70, but both have their centre at 65 + 80 * `i` from
        // the panel's left.
        place (attribute, { master.getX() + 42 + 80 * i, master.getY() + 26, 46, 64 },
               { master.getX() + 30 + 80 * i, master.getY() + 6, 70, 20 });
        ++i;
    }

    const auto right = master.getRight(), y = master.getY() + master.getHeight() / 2 - 15;
    // The three keys are laid from the right with 15 between them, and the row ends 40 before the
    // panel's edge. CLEAR keeps its place when there is no sync key.
    playButton.setBounds (right - 150, y, 110, 30);

    if (syncButton != nullptr)
        syncButton->setBounds (right - 275, y, 110, 30);

    clearButton.setBounds (right - 400, y, 110, 30);
}

void BuiltInRhythmEditor::paint (juce::Graphics& g)
{
    InstrumentEditor::paint (g);

    // Painting can come before a layout, or without an engine; the matrix and mixer sections read
    // below would not exist then.
    if (sections.size() < 3)
        return;

    const auto* minimal = minimalLook();
    const auto ink = minimal != nullptr ? minimal->palette.cDark : juce::Colours::black;
    const auto matrix = sections[1].area, mixer = sections[2].area;

    const auto u = (matrix.getWidth() - 40) / 4;
    g.setColour (minimal != nullptr ? minimal->palette.cBg : juce::Colours::black.withAlpha ((juce::uint8) 0x26));

    // Shades the first and third of the four groups of steps, so that neighbouring groups differ.
    for (const auto band : { 0, 2 })
        g.fillRoundedRectangle (
            juce::Rectangle (matrix.getX() + 35 + band * u, matrix.getY() + 35, u - 2, matrix.getHeight() - 45)
                .toFloat(),
            6.0f);

    const auto w = mixer.getWidth() / numDrums;

    // Starts at 1, so lines fall between channels and not at the mixer's left edge. The height
    // test keeps the line's length, which is 45 less than the mixer's, above zero.
    for (int k = 1; k < numDrums && mixer.getHeight() > 45; ++k)
    {
        const auto x = mixer.getX() + k * w;
        g.setColour (ink.withAlpha ((juce::uint8) 0x33));
        g.fillRect (x, mixer.getY() + 35, 1, mixer.getHeight() - 45);

        if (minimal == nullptr)
        {
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
            g.fillRect (x + 1, mixer.getY() + 35, 1, mixer.getHeight() - 45);
        }
    }

    g.setColour (minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (keyFace)));
    g.setFont (boldFont (13.0f));

    for (int i = 0; i < numDrums; ++i)
        g.drawText (drums[(size_t) i].caption, mixer.getX() + i * w, mixer.getY() + 32, w, 20,
                    juce::Justification::centred);
}

void BuiltInRhythmEditor::paintOverChildren (juce::Graphics& g)
{
    InstrumentEditor::paintOverChildren (g);
    // Drawn after the children, since the step keys would otherwise cover the mark.
    steps.paintPlayingStep (g, minimalLook());
}

void BuiltInRhythmEditor::lookAndFeelChanged()
{
    // The base class goes first, so that the colours set below have the last word. This also runs
    // for an editor without an engine, when the lists of labels and keys are empty.
    InstrumentEditor::lookAndFeelChanged();

    const auto* minimal = minimalLook();
    const auto text = minimal != nullptr ? minimal->palette.cDark : skinDeviceTextColour (juce::Colour (rowInk));
    const auto accent = minimal != nullptr ? minimal->palette.cAccent : juce::Colour (patternLit);

    for (auto& label : rowLabels)
        label->setColour (juce::Label::textColourId, text);

    steps.colour (minimal);

    for (auto& key : patternButtons)
    {
        key->setColour (juce::TextButton::buttonColourId,
                        minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (keyFace));
        key->setColour (juce::TextButton::buttonOnColourId, accent);
        colourText (*key, minimal != nullptr ? minimal->palette.cDark : juce::Colours::black,
                    juce::Colour (patternLitText));
    }

    // The dark text of a light palette would be hard to read on a dark one, so a dark palette
    // takes white.
    const auto topKeyText = minimal == nullptr        ? juce::Colours::black
                            : minimal->palette.isDark ? juce::Colours::white
                                                      : minimal->palette.cDark;

    for (auto* key : { &padsButton, &matrixButton })
    {
        key->setColour (juce::TextButton::buttonColourId, juce::Colour (keyFace));
        key->setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
        colourText (*key, topKeyText, topKeyText);
    }

    for (auto* key : { &clearButton, &playButton, syncButton })
    {
        // There is no sync key when the engine lacks that control.
        if (key == nullptr)
            continue;

        // The rack's own key face, which the Minimal UI draws in its palette.
        key->setColour (juce::TextButton::buttonColourId, juce::Colour (minimal != nullptr ? keyFace : masterKeyFace));
        // CLEAR does not toggle, so its lit colour shows only while it is pressed; PLAY and sync
        // use the accent of a lit pattern key.
        key->setColour (juce::TextButton::buttonOnColourId, key == &clearButton ? juce::Colour (clearLit) : accent);
        colourText (*key, minimal != nullptr ? topKeyText : juce::Colour (masterKeyText), juce::Colours::white);
    }
}
} // namespace corvan
