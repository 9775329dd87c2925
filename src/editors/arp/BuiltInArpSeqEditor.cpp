/*
 * Builds the screen for an arpeggiator and step sequencer engine and keeps it in step with that
 * engine. The constructor makes the controls of both pages at once; showPage then shows those of
 * the current page and has layOut place them. Edits go from a widget into the engine's parameters,
 * and followEngine brings the engine's state back, comparing it with the page and view last shown
 * so that layout work happens only on a change. Where the entry has no such engine, the
 * constructor makes no widgets, which is why the other methods look them up and test for null.
 */
#include "editors/arp/BuiltInArpSeqEditor.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
// The names that showPage switches on and off as a group. FULL VIEW is found by its caption, as
// its control is given no attribute.
const juce::StringArray arpPage { "arpMode", "octaves", "arpVelMode", "arpFixedVel", "latch" };
const juce::StringArray sequencerPage { "seqDir", "seqLength", "seqKeyTrack", "FULL VIEW" };

juce::String wholeValue (const juce::String& unit, double value)
{
    // trimEnd drops the space that is left when there is no unit: 120 with "BPM" reads "120 BPM",
    // and 3 without a unit reads "3".
    return (juce::String (juce::roundToInt (value)) + " " + unit).trimEnd();
}

InstrumentEditor::Design arpSeqDesign()
{
    return { .title = "QVZ ARP / SEQUENCER",
             .width = 1200,
             .height = 600,
             .marginShare = 1.0f / 12.0f,
             .contentShare = 0.8411458f,
             .refreshMs = 83,
             .barY = 54,
             .titleY = 45,
             .hasMidiLearn = false,
             .hasPresetSteps = false,
             .hasTitleRule = false,
             .valueText = wholeValue };
}

/** A knob that shows a fraction or a rate of the engine as a whole number of its own unit. */
ControlSpec shownAs (const ControlSpec& spec, float factor, juce::String unit)
{
    // The interval of 1 is what makes the knob step in whole units. With a factor of 100, a range
    // of 0 to 1 becomes 0 to 100, and an initial 0.5 becomes 50. The accessor paired with this
    // spec must use the same factor, or the knob would show one value and store another.
    auto shown = spec;
    shown.range = { spec.range.start * factor, spec.range.end * factor, 1.0f };
    shown.initial = spec.initial * factor;
    shown.unit = std::move (unit);
    return shown;
}

juce::StringArray channelNames()
{
    juce::StringArray names;

    for (int channel = 1; channel <= 16; ++channel)
        names.add ("Ch " + juce::String (channel));

    return names;
}
} // namespace

BuiltInArpSeqEditor::BuiltInArpSeqEditor (SpoolvaneDelayAudioProcessor& processor,
                                          std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry), arpSeqDesign())
{
    auto* arp = engine();

    // powerButton, fullViewButton and pageKeys stay empty after this return, and the routing
    // question is not queued.
    if (arp == nullptr)
        return;

    auto& params = arp->params;

    // Reads multiply and writes divide, so the engine keeps its own unit: with a factor of 100, a
    // gate of 0.5 shows as 50, and turning the knob to 75 stores 0.75. The field is held as a
    // member pointer, not as a reference into this engine, so it is applied to whichever engine
    // the accessor is handed.
    const auto scaled = [this] (Control ArpSeqParams::*field, float factor)
    {
        return accessOf<ArpSeqEngine> (
            [field, factor] (const ArpSeqEngine& sequencer) { return (sequencer.params.*field).get() * factor; },
            [field, factor] (ArpSeqEngine& sequencer, float value) { (sequencer.params.*field).set (value / factor); });
    };

    pageKeys = addChoiceKeys ("viewMode");

    // The channel belongs to the entry and not to the engine, so both accessors ignore the engine
    // they are given. It is clamped both ways: a stored 0 shows as channel 1, and nothing outside
    // 1 to 16 is written.
    addChoice ({ .learnId = "CHANNEL",
                 .caption = "CHANNEL",
                 .kind = ControlSpec::Kind::integer,
                 .range = { 1, 16, 1 },
                 .choices = channelNames(),
                 .initial = 1 },
               accessOf<ArpSeqEngine> ([this] (const ArpSeqEngine&)
                                       { return (float) std::clamp (this->entry->arpRouteChannel.get(), 1, 16); },
                                       [this] (ArpSeqEngine&, float channel)
                                       { this->entry->arpRouteChannel = std::clamp ((int) channel, 1, 16); }));

    // A synced start waits for the next bar line when the program is set to launch devices there.
    powerButton = addToggle (
        params.enabled.spec,
        accessOf<ArpSeqEngine> ([] (const ArpSeqEngine& sequencer)
                                { return sequencer.params.enabled.isOn() || sequencer.startPending ? 1.0f : 0.0f; },
                                [this] (ArpSeqEngine& sequencer, float on) {
                                    // A start that is still pending reads as on above, so the key
                                    // is lit while it waits. The change goes through setRunning
                                    // and not straight into the parameter, because that call is
                                    // where the bar launch setting is passed on.
                                    sequencer.setRunning (on > 0.5f, this->processor.engine.settings.deviceBarLaunch);
                                }));

    addToggle ("tempoSync")
        ->setTooltip ("Locks to the project tempo grid, so it lands on the same downbeat as the other synced "
                      "devices.\n\nWith Lock "
                      "Devices To Reel on (the default) the grid follows the reel, head-gap compensated, so it stays "
                      "tight to a part "
                      "you already printed to tape.");
    addChoice ("syncDiv");
    // The engine keeps this rate in its own unit and the knob shows beats per minute; the spec and
    // the accessor share bpmPerFreeHz.
    addKnob (shownAs (params.freeHz.spec, ArpSeqParams::bpmPerFreeHz, "BPM"),
             scaled (&ArpSeqParams::freeHz, ArpSeqParams::bpmPerFreeHz));
    addKnob (shownAs (params.gate.spec, 100.0f, "%"), scaled (&ArpSeqParams::gate, 100.0f));
    addKnob (shownAs (params.swing.spec, 100.0f, "%"), scaled (&ArpSeqParams::swing, 100.0f));

    addChoice ("arpMode");
    addKnob ("octaves");
    addChoice ("arpVelMode");
    addKnob ("arpFixedVel");
    addToggle ("latch");

    addChoice ("seqDir");
    addKnob ("seqLength");
    addToggle ("seqKeyTrack");
    // The key is the reverse of the stored parameter: FULL VIEW on means seqOneOctaveView off.
    // Both accessors have to invert, or the key would flip back at the next read.
    fullViewButton =
        addToggle ({ .caption = "FULL VIEW", .kind = ControlSpec::Kind::toggle },
                   accessOf<ArpSeqEngine> ([] (const ArpSeqEngine& sequencer)
                                           { return sequencer.params.seqOneOctaveView.isOn() ? 0.0f : 1.0f; },
                                           [] (ArpSeqEngine& sequencer, float full)
                                           { sequencer.params.seqOneOctaveView.set (full > 0.5f ? 0.0f : 1.0f); }));

    // These three act once and hold no state, so they are members with a handler of their own, and
    // showPage, layOut and lookAndFeelChanged must each name them.
    addPush (clearButton, [] (ArpSeqParams& steps) { steps.clearPattern(); });
    addPush (randomButton, [this] (ArpSeqParams& steps) { steps.randomizeSequence (random); })
        .setTooltip ("Write a new pattern over the active steps: notes walk around the ROOT with the odd octave leap, "
                     "roughly one step in six left as a rest, and an occasional ratchet. Snaps to the scale when SCALE "
                     "is on. Steps beyond LENGTH are left alone.");
    addPush (humanizeButton, [this] (ArpSeqParams& steps) { steps.humanize (random); })
        .setTooltip ("Loosen the feel: varies each step's VELOCITY and GATE length, accenting downbeats and easing "
                     "offbeats. Leaves the notes alone -- press it repeatedly to loosen further.");

    addToggle ("scaleEnabled");
    addChoice ("scaleRoot");
    addChoice ("scaleType");

    // The route list is a member and not one of the table's choices, so it needs a caption made by
    // hand in the same style. Clicks pass through the caption.
    sendToCaption.setJustificationType (juce::Justification::centred);
    sendToCaption.setFont (boldFont (design.captionHeight));
    sendToCaption.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (sendToCaption);

    sendTo.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (sendTo);

    // The grid asks these functions when it needs the answer, so a change of look takes no more
    // than a repaint.
    grid.isModernLook = [] { return minimalLook() != nullptr; };
    grid.isDarkTheme = []
    {
        const auto* minimal = minimalLook();
        return minimal != nullptr && minimal->palette.isDark;
    };
    grid.onEdited = [this] { markChanged(); };
    grid.setWantsKeyboardFocus (false);
    grid.setMouseClickGrabsKeyboardFocus (false);
    addAndMakeVisible (grid);

    // These change what the editor shows besides themselves, which should not wait for the next tick.
    for (auto* key : { powerButton, fullViewButton, dynamic_cast<juce::TextButton*> (widgetOf ("tempoSync")) })
        showAtOnce (*key);

    // This has to come after the keys are made, since showAtOnce wraps the click handler that they
    // already have.
    for (auto* key : pageKeys)
        showAtOnce (*key);

    // Nothing has been shown yet, so this first call counts the page and the view as changed and
    // sets both up.
    followEngine();
    takeDesignSize();

    // The question waits for a later message, when the constructor has returned. The SafePointer
    // turns null if the editor is deleted before that.
    juce::MessageManager::callAsync (
        [self = SafePointer (this)]
        {
            if (self != nullptr)
                self->showRouteDialog();
        });
}

BuiltInArpSeqEditor::~BuiltInArpSeqEditor()
{
    // Set first, so that followEngine and lookAndFeelChanged do nothing if they are called while
    // the editor is being taken down.
    isBeingDeleted = true;

    // pushLook is declared after these keys and so is destroyed before them; they must let go of
    // it here.
    for (auto* key : { &clearButton, &randomButton, &humanizeButton })
        key->setLookAndFeel (nullptr);
}

bool BuiltInArpSeqEditor::isSequencerPage() const
{
    // Without an engine this is false, so the arpeggiator page is the fallback.
    const auto* arp = engine();
    return arp != nullptr && arp->params.isSequencer();
}

juce::TextButton& BuiltInArpSeqEditor::addPush (juce::TextButton& key, std::function<void (ArpSeqParams&)> change)
{
    key.setLookAndFeel (&pushLook);
    key.setWantsKeyboardFocus (false);
    key.setMouseClickGrabsKeyboardFocus (false);
    // The engine is looked up at each click, so a click without one does nothing. In full view the
    // new notes may lie outside the window, which is therefore fitted again before the repaint;
    // the one-octave view has no window to move.
    key.onClick = [this, change = std::move (change)]
    {
        if (auto* arp = engine())
        {
            change (arp->params);

            if (! grid.oneOctaveView)
                grid.fitNoteRange();

            grid.repaint();
            markChanged();
        }
    };
    addAndMakeVisible (key);
    return key;
}

void BuiltInArpSeqEditor::showAtOnce (juce::Button& key)
{
    // The old handler moves into the new one and runs first, so followEngine sees the value that
    // the click has just set. The key must already have a handler, as calling an empty one throws.
    key.onClick = [this, click = std::move (key.onClick)]
    {
        click();
        followEngine();
    };
}

void BuiltInArpSeqEditor::humanize()
{
    // triggerClick posts the click, so the steps change on a later message and not before this
    // returns.
    humanizeButton.triggerClick();
}

juce::String& BuiltInArpSeqEditor::currentPresetName()
{
    // Returned by reference, so a name stored here lands on the current page's own name and leaves
    // the other page's alone.
    return isSequencerPage() ? seqPresetName : arpPresetName;
}

PresetMenuOptions BuiltInArpSeqEditor::presetOptions()
{
    const auto* arp = engine();
    const auto folderKey = juce::String (arp != nullptr ? arp->getPresetFolderKey() : ArpSeqEngine::arpFolderKey);
    // The callbacks may run after the editor has gone, so they hold a SafePointer and test it
    // before each use.
    const SafePointer self (this);

    return { .folderKey = folderKey,
             .save =
                 [self, folderKey]
             {
                 // With no editor or no engine left, this element goes back empty, named after the
                 // folder that was current when the options were made.
                 juce::XmlElement preset (folderKey);

                 if (self != nullptr)
                     if (const auto* arp = self->engine())
                         arp->writePreset (preset);

                 return preset;
             },
             .apply =
                 [self] (const juce::XmlElement& preset)
             {
                 if (self == nullptr)
                     return;

                 // followEngine comes first because the preset may switch the page or the view. It
                 // fits the note range only when the view changes, so a preset that brings new
                 // notes to an unchanged full view needs the fit that follows.
                 self->applyPreset (preset);
                 self->followEngine();

                 if (! self->grid.oneOctaveView)
                     self->grid.fitNoteRange();

                 self->grid.repaint();
             } };
}

void BuiltInArpSeqEditor::followEngine()
{
    const auto* arp = engine();

    if (arp == nullptr || isBeingDeleted)
        return;

    const auto& params = arp->params;

    // A pending start is tested first, so WAIT wins over ON and OFF until the engine has started.
    if (powerButton != nullptr)
        powerButton->setButtonText (arp->startPending ? "WAIT" : params.enabled.isOn() ? "ON" : "OFF");

    // An empty optional differs from both true and false, so the first call goes in whatever the
    // parameter says. Later calls do so only when it flips, which spares a fit and a repaint at
    // each tick.
    if (const auto oneOctave = params.seqOneOctaveView.isOn(); shownOneOctave != oneOctave)
    {
        shownOneOctave = oneOctave;
        grid.oneOctaveView = oneOctave;

        if (! oneOctave)
            grid.fitNoteRange();

        grid.repaint();
    }

    // showPage lays out the whole editor again, so it runs only when the page differs from the one
    // last shown.
    if (const auto page = params.isSequencer() ? 1 : 0; shownPage != page)
    {
        shownPage = page;
        showPage();
    }

    const auto& name = currentPresetName();
    getPresetButton().setButtonText (name == PresetStore::defaultName ? "PRESET" : name);

    sendTo.follow();
    updateRateControls();
}

void BuiltInArpSeqEditor::updateRateControls()
{
    // Only the rate that counts is shown: the two share their place.
    const auto synced = engine() == nullptr || engine()->params.tempoSync.isOn();

    // Exactly one of the pair is shown: with sync on, the division list appears and the free rate
    // knob hides, each along with its caption. Without an engine, sync counts as on.
    for (const auto& [attribute, shown] : { std::pair { "syncDiv", synced }, { "FREE RATE", ! synced } })
    {
        if (auto* widget = widgetOf (attribute))
            widget->setVisible (shown);

        if (auto* caption = captionOf (attribute))
            caption->setVisible (shown);
    }
}

void BuiltInArpSeqEditor::showPage()
{
    const auto sequencer = isSequencerPage();

    const auto show = [this] (const juce::String& attribute, bool shown)
    {
        auto* widget = widgetOf (attribute);

        if (widget == nullptr)
            return;

        widget->setVisible (shown);

        // A label beside the widget is looked up only for widgets that are not buttons.
        if (dynamic_cast<juce::Button*> (widget) == nullptr)
            captionOf (attribute)->setVisible (shown);
    };

    for (const auto& attribute : arpPage)
        show (attribute, ! sequencer);

    for (const auto& attribute : sequencerPage)
        show (attribute, sequencer);

    for (auto* component :
         std::initializer_list<juce::Component*> { &grid, &clearButton, &randomButton, &humanizeButton })
        component->setVisible (sequencer);

    // Changing the page does not change the editor's size, so the layout has to be asked for. The
    // repaint brings the new section title and adds or removes the hint that paint draws.
    resized();
    repaint();
}

void BuiltInArpSeqEditor::showRouteDialog()
{
    if (entry == nullptr || entry->arpRoutePrompted)
        return;

    // Set before the question appears, so closing it unanswered still counts as asked. The flag
    // lives on the entry, so an editor opened later for the same entry does not ask again.
    entry->arpRoutePrompted = true;
    markChanged();

    askWhereArpNotesGo (routeTargetsFor (processor.engine.rack.instruments.instrumentSlots, entry.get()),
                        [self = SafePointer (this)] (int slot)
                        {
                            // The answer can arrive long after the question was put, when the
                            // editor may be gone.
                            if (self == nullptr || self->entry == nullptr)
                                return;

                            self->processor.engine.rack.setInstrumentMidiRoute (*self->entry, slot);
                            self->sendTo.refresh();
                        });
}

void BuiltInArpSeqEditor::parentHierarchyChanged()
{
    InstrumentEditor::parentHierarchyChanged();
    sendTo.refresh();
}

void BuiltInArpSeqEditor::lookAndFeelChanged()
{
    // The base class goes first, so that the colours copied below are the ones in force after its
    // turn. The lookups below can find nothing, as this may be called before the constructor has
    // made the widgets.
    InstrumentEditor::lookAndFeelChanged();

    if (isBeingDeleted)
        return;

    // SEND TO and the push keys look like the lists and keys that the table made.
    if (auto* rate = widgetOf ("syncDiv"))
        for (auto id :
             { juce::ComboBox::backgroundColourId, juce::ComboBox::textColourId, juce::ComboBox::outlineColourId })
            sendTo.setColour (id, rate->findColour (id));

    // Unlike the other editors' lists, these show their arrows, in the colour of their text.
    for (auto* child : getChildren())
        if (auto* list = dynamic_cast<juce::ComboBox*> (child))
            list->setColour (juce::ComboBox::arrowColourId, list->findColour (juce::ComboBox::textColourId));

    if (auto* caption = captionOf ("syncDiv"))
        sendToCaption.setColour (juce::Label::textColourId, caption->findColour (juce::Label::textColourId));

    if (auto* latch = widgetOf ("latch"))
        for (auto* key : { &clearButton, &randomButton, &humanizeButton })
            for (auto id : { juce::TextButton::buttonColourId, juce::TextButton::textColourOffId })
                key->setColour (id, latch->findColour (id));

    grid.repaint();
}

void BuiltInArpSeqEditor::layOut()
{
    // u is the left edge of the content, v its width, and e the left edge of both panels, 16
    // further in.
    const auto u = leftMargin(), v = contentWidth(), e = u + 16;

    getPresetButton().setBounds (v + u - 206, 54, 186, 26);

    if (pageKeys.size() == 2)
    {
        pageKeys[0]->setBounds (e, 86, 150, 30);
        pageKeys[1]->setBounds (u + 172, 86, 150, 30);
    }

    routingArea = { e, 126, v - 32, 96 };
    pageArea = { e, 232, v - 32, 311 };
    sections.push_back ({ .title = "ROUTING", .area = routingArea, .titleAtLeft = true });
    sections.push_back (
        { .title = isSequencerPage() ? "SEQUENCER" : "ARPEGGIATOR", .area = pageArea, .titleAtLeft = true });

    sendTo.setBounds (e + 16, 156, 230, 26);
    sendToCaption.setBounds (e + 16, 138, 230, 16);
    place ("CHANNEL", { e + 258, 156, 80, 26 }, { e + 258, 138, 80, 16 });
    place ("ON", { e + 350, 156, 52, 26 });
    place ("tempoSync", { e + 410, 156, 92, 26 });
    place ("syncDiv", { e + 514, 156, 84, 26 }, { e + 514, 138, 84, 16 });
    // Shares its place with the division list: 527 + 58 / 2 and 514 + 84 / 2 both put the centre
    // at e + 556. updateRateControls decides which of the two is seen.
    place ("FREE RATE", { e + 527, 149, 58, 73 }, { e + 521, 134, 70, 15 });

    const auto right = routingArea.getRight();
    place ("SWING", { right - 83, 149, 58, 73 }, { right - 89, 134, 70, 15 });
    place ("GATE", { right - 167, 149, 58, 73 }, { right - 173, 134, 70, 15 });

    const auto top = pageArea.getY();
    // Both pages use this row, set from the panel's right edge. y is the top of the captions, and
    // the widgets sit 15 below it.
    const auto placeScaleRow = [&] (int y)
    {
        const auto end = pageArea.getRight();
        place ("scaleEnabled", { end - 268, y + 15, 62, 28 });
        place ("scaleRoot", { end - 198, y + 15, 54, 28 }, { end - 198, y, 54, 15 });
        place ("scaleType", { end - 136, y + 15, 118, 28 }, { end - 136, y, 118, 15 });
    };

    if (isSequencerPage())
    {
        place ("seqDir", { e + 24, top + 41, 130, 28 }, { e + 24, top + 26, 130, 15 });
        place ("seqLength", { e + 174, top + 41, 42, 57 }, { e + 168, top + 26, 54, 15 });

        // Five keys and four gaps of 6 fill the space from u + 264 to 12 short of the scale key.
        // For a content width of 1009 the panel ends at u + 993, so each key gets (449 - 24) / 5 =
        // 85. The floor of 254 keeps them at least 46 wide.
        const auto keyWidth = (std::max (pageArea.getRight() - u - 544, 254) - 24) / 5;
        auto x = e + 248;

        for (auto* key :
             { widgetOf ("seqKeyTrack"), static_cast<juce::Component*> (&clearButton), widgetOf ("FULL VIEW"),
               static_cast<juce::Component*> (&randomButton), static_cast<juce::Component*> (&humanizeButton) })
        {
            if (key != nullptr)
                key->setBounds (x, top + 42, keyWidth, 26);

            // x moves on even when a key is missing, so the others keep their places.
            x += keyWidth + 6;
        }

        placeScaleRow (top + 26);
        grid.setBounds (pageArea.getX() + 16, top + 100, pageArea.getWidth() - 32, pageArea.getBottom() - top - 112);
    }
    else
    {
        // Centres the row on the panel: 232 + 155 - 55 puts the captions at 332 and the widgets at
        // 347. The knobs end at 420, and paint starts its hint at 431, so moving this row means
        // moving the hint too.
        const auto y0 = pageArea.getY() + pageArea.getHeight() / 2 - 55, y1 = y0 + 15;
        place ("arpMode", { e + 40, y1, 150, 28 }, { e + 40, y0, 150, 15 });
        place ("octaves", { e + 224, y1, 58, 73 }, { e + 218, y0, 70, 15 });
        place ("arpVelMode", { e + 318, y1, 124, 28 }, { e + 318, y0, 124, 15 });
        place ("arpFixedVel", { e + 470, y1, 58, 73 }, { e + 464, y0, 70, 15 });
        place ("latch", { e + 564, y1, 84, 28 });
        placeScaleRow (y0);
    }

    updateRateControls();
}

void BuiltInArpSeqEditor::paint (juce::Graphics& g)
{
    InstrumentEditor::paint (g);

    // The hint belongs to the arpeggiator page, and until the first layout there is no panel to
    // place it in.
    if (isSequencerPage() || pageArea.isEmpty())
        return;

    const auto* minimal = minimalLook();
    g.setColour (minimal != nullptr ? minimal->palette.cDark.withAlpha ((juce::uint8) 0xb2)
                                    : juce::Colours::white.withAlpha ((juce::uint8) 0xa6));
    g.setFont (plainFont (13.0f));
    g.drawText (
        "Hold a chord on a MIDI keyboard (or the KBD panel) and the arpeggio is routed to the destination above.",
        pageArea.getX() + 20, pageArea.getY() + pageArea.getHeight() / 2 + 44, pageArea.getWidth() - 40, 22,
        juce::Justification::centred);
}
} // namespace corvan
