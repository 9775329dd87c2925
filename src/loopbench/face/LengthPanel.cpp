/*
 * Runs the controls for the loop's length, the tempo, and how a recording starts and stops.
 * Presses go to the shared keys and tempo objects, and refresh() reads the outcome back from them,
 * the engine and the shared settings, so the face also follows changes made elsewhere. Controls
 * are updated without notification, because their handlers would send the shown value back as if
 * the user had set it. DAW SYNC decides which length control is enabled: the list when it is on,
 * the knob when it is off.
 */
#include "loopbench/face/LengthPanel.h"

namespace corvan
{
namespace
{
/** Where the LENGTH and BPM names stand on the face. */
constexpr float captionY = 755.0f;

// Ignores a unit after the number, so 4.00 s gives 4 and 120 BPM gives 120. Text without a number
// gives 0, which the slider then limits to its range.
double leadingNumber (const juce::String& text)
{
    return text.trim().getDoubleValue();
}

} // namespace

LengthPanel::LengthPanel (BenchParts& benchParts) : parts (benchParts)
{
    auto& look = parts.keyLook;
    auto& keys = parts.keys;
    auto& settings = BenchFaceSettings::shared();

    setUpKey (*this, dawSync, "DAW SYNC",
              "Ties this bench to the project tempo like the DAW SYNC on the instruments: it locks the loop LENGTH to "
              "whole bars, so the loop's repeats line up with the drums, arp, pad looper and click.",
              look, true);
    setUpKey (*this, quant, "QUANT",
              "Sets the length a LOOP REC capture rounds to when you close it. REC and SOS ignore this. To re-cut a "
              "loop you already have, open the menu and use \"Snap it to\".",
              look);
    setUpKey (*this, click, "CLICK",
              "Metronome at the project tempo. You hear it, but it is never recorded into the loop.", look, true);
    setUpKey (*this, autoStop, "AUTO STOP",
              "Stops recording by itself at the end of the loop, so one press records one lap. It does not change "
              "how long the loop is.",
              look, true);
    setUpKey (*this, tap, "TAP", "Tap in time a few times to set the BPM. Pause two seconds to start over.", look);
    setUpKey (*this, countIn, "COUNT IN",
              "Counts a bar in before recording starts. Right-click to change the count length.", look, true);

    click.setComponentID ("CLICK");
    countIn.setComponentID ("COUNTIN");
    autoStop.setComponentID ("AUTOSTOP");

    dawSync.onClick = [this, &keys]
    {
        keys.setDawSync (dawSync.getToggleState());
        parts.tempo.applyLoopLength();
        // Comes last, so that the face shows what the two calls before it left behind.
        showDawSync();
    };
    quant.onClick = [this] { showQuantMenu(); };
    click.onClick = [this, &keys]
    {
        keys.setClickKey (click.getToggleState());
        keys.updateClickForCountIn();
    };
    autoStop.onClick = [this, &keys] { keys.setAutoStopKey (autoStop.getToggleState()); };
    tap.onClick = [this]
    {
        // A tap that yields no tempo leaves the knob alone. Otherwise the knob is set here
        // directly, as refresh() skips differences below 0.5 BPM.
        if (const auto bpmNow = parts.tempo.tapTempo())
            bpm.setValue (*bpmNow, juce::dontSendNotification);

        refresh();
    };
    countIn.onClick = [this, &keys] { keys.setCountInKey (countIn.getToggleState()); };
    countIn.onRightPress = [this] { showCountInMenu(); };

    // Lighting a key does not run its onClick, so the states of AUTO STOP and CLICK are also
    // handed to keys by hand.
    showLit (countIn, settings.countIn);
    showLit (autoStop, settings.autoStop);
    keys.setAutoStopKey (settings.autoStop);
    showLit (click, parts.host.click.isOn());
    keys.setClickKey (click.getToggleState());

    styleKnob (length, 60);
    length.setTextBoxIsEditable (true);
    // A bench with a capacity below one second still gets a range up to 1 s. The skew of 0.4 gives
    // short lengths more of the travel: half a turn reaches only about 18 percent of the range,
    // 0.5 to the power 2.5.
    length.setNormalisableRange (
        { BenchTempo::shortestLengthKnobSeconds, std::max (parts.state.getCapacitySeconds(), 1.0), 0.0, 0.4 });
    length.setDoubleClickReturnValue (true, 4.0, juce::ModifierKeys::noModifiers);
    length.textFromValueFunction = formatLoopSeconds;
    length.valueFromTextFunction = leadingNumber;
    // This sets up the velocity mode without switching it on; holding SHIFT swaps into it during a
    // drag. The sensitivity of 0.35 makes it finer than the BPM knob's 0.5.
    length.setVelocityModeParameters (0.35, 1, 0.0, true, juce::ModifierKeys::shiftModifier);
    length.setValue (parts.tempo.getLengthKnobSeconds(), juce::dontSendNotification);
    length.onValueChange = [this] { parts.tempo.setLengthKnob (length.getValue()); };
    length.setTooltip ("How long the loop is, and the length REC and SOS record into. LOOP REC ignores it and sets "
                       "its own. Double-click the number to type an exact time, or hold SHIFT while dragging for fine "
                       "control.");
    addAndMakeVisible (length);

    styleKnob (bpm, 60);
    bpm.setRange (BenchTempo::slowestTapBpm, BenchTempo::fastestTapBpm, 1.0);
    bpm.setDoubleClickReturnValue (true, 120.0, juce::ModifierKeys::noModifiers);
    bpm.textFromValueFunction = [] (double v) { return juce::String (juce::roundToInt (v)) + " BPM"; };
    bpm.valueFromTextFunction = leadingNumber;
    bpm.setVelocityModeParameters (0.5, 1, 0.0, true, juce::ModifierKeys::shiftModifier);
    // Set this way so that the value box is written with the text function above even if the knob
    // already stands at the project's tempo.
    setKnobSilently (bpm, parts.processor.engine.tempo.projectTempo.get());
    bpm.onValueChange = [this] { parts.tempo.setBpm (bpm.getValue()); };
    addAndMakeVisible (bpm);

    setUpLabel (*this, lengthLabel, "LENGTH", juce::Justification::centred);
    setUpLabel (*this, bpmLabel, "BPM", juce::Justification::centred);

    // Ids are positions in the list of choices counted from 1, and they pass to and from
    // BenchTempo unchanged. Reordering the choices therefore changes what a stored id means.
    int id = 1;

    for (const auto& choice : BenchTempo::syncLengthChoices())
        syncLength.addItem (choice.text, id++);

    syncLength.setSelectedId (parts.tempo.getSyncLength(), juce::dontSendNotification);
    syncLength.onChange = [this] { parts.tempo.setSyncLength (syncLength.getSelectedId()); };
    addAndMakeVisible (syncLength);

    // A face always opens with DAW SYNC off.
    keys.setDawSync (false);
    // Connected only after sync was switched off, so that call cannot reach this panel half set
    // up. showDawSync() is then called once directly.
    keys.onDawSyncChanged = [this] { showDawSync(); };
    showDawSync();
}

LengthPanel::~LengthPanel()
{
    // keys belongs to parts and can outlive this panel. The callback holds this, so a later change
    // of sync would otherwise call into a destroyed panel.
    parts.keys.onDawSyncChanged = nullptr;

    // The look is borrowed from parts as well, so the keys give it up before they are destroyed.
    for (auto* key : std::initializer_list<juce::Button*> { &dawSync, &quant, &click, &autoStop, &tap, &countIn })
        key->setLookAndFeel (nullptr);
}

void LengthPanel::showDawSync()
{
    const auto on = parts.keys.isDawSyncOn();
    showLit (dawSync, on);
    // The list and the knob are two ways to set the same length, so just one of them is enabled at
    // a time.
    syncLength.setEnabled (on);
    length.setEnabled (! on);
    refresh();
}

void LengthPanel::endDawSync()
{
    // Does nothing when sync is already off. Unlike a press of the key, ending it here does not
    // call applyLoopLength().
    if (! parts.keys.isDawSyncOn())
        return;

    parts.keys.setDawSync (false);
    showDawSync();
}

void LengthPanel::refresh()
{
    const auto& settings = BenchFaceSettings::shared();
    const auto text = parts.keys.getQuantText();

    if (quant.getButtonText() != text)
        quant.setButtonText (text);

    quant.setEnabled (parts.keys.isQuantKeyEnabled());
    showLit (countIn, settings.countIn);
    showLit (autoStop, settings.autoStop);
    showLit (click, parts.keys.isClickKeyOn());

    const auto projectBpm = parts.processor.engine.tempo.projectTempo.get();

    // A knob being dragged is left alone, so the display does not fight the hand. The knob holds
    // whole numbers, so a project tempo of 120.4 counts as equal to its 120, whereas 121 moves it.
    if (! bpm.isMouseButtonDown() && std::abs (projectBpm - bpm.getValue()) >= 0.5)
        bpm.setValue (projectBpm, juce::dontSendNotification);

    // The small tolerance ignores rounding differences between the two values. As with the tempo,
    // a held knob is not moved.
    if (const auto seconds = parts.tempo.getLengthKnobSeconds(); std::abs (seconds - length.getValue()) > 1.0e-6)
        if (! length.isMouseButtonDown())
            length.setValue (seconds, juce::dontSendNotification);
}

void LengthPanel::refreshFromBench()
{
    // loopLength counts samples, so 96000 at a rate of 48000 is 2 seconds. The floor of 1 avoids a
    // division by zero when the bench has no sample rate.
    const auto rate = std::max (parts.state.getSampleRate(), 1.0);
    parts.tempo.showLengthKnob (parts.state.loopLength.get() / rate);
    // Read back from tempo rather than computed again, so the knob agrees with what refresh() will
    // compare it to.
    setKnobSilently (length, parts.tempo.getLengthKnobSeconds());
}

void LengthPanel::showQuantMenu()
{
    const auto& keys = parts.keys;
    const auto choices = LoopQuant::choices (parts.processor.engine.tempo.meterNumerator.get());
    const auto beats = BenchFaceSettings::shared().quantBeats;

    juce::PopupMenu menu, snap;
    menu.addSectionHeader ("Close a LOOP REC capture on");
    // A note rather than a choice: it is disabled, so its id never comes back from the menu.
    menu.addItem (900, "REC and SOS ignore this. Use \"Snap it to...\" below.", false);

    // The two lists share one callback and are told apart by id: the choice at index 2 is 3 here
    // and 202 in the submenu. This list must stay below 200 entries. If the stored beats match no
    // choice for the current meter, nothing is ticked.
    for (int index = 0; index < (int) choices.size(); ++index)
        menu.addItem (index + 1, choices[(size_t) index].text, true,
                      juce::approximatelyEqual (choices[(size_t) index].beats, beats));

    menu.addSeparator();
    menu.addSectionHeader ("The loop already recorded");

    const auto maySnap = keys.maySnapLoop();

    // Starts at 1, so the first choice is offered for captures but not for snapping.
    for (int index = 1; index < (int) choices.size(); ++index)
        snap.addItem (200 + index, choices[(size_t) index].text, maySnap);

    menu.addSubMenu ("Snap it to...", snap, maySnap);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&quant),
                        [safe = juce::Component::SafePointer (this)] (int chosen)
                        {
                            // The panel may be gone by the time the menu answers, and 0 means
                            // nothing was chosen.
                            if (safe == nullptr || chosen <= 0)
                                return;

                            safe->parts.keys.chooseQuant (chosen);
                            safe->refresh();

                            if (safe->onTransportChanged)
                                safe->onTransportChanged();
                        });
}

void LengthPanel::showCountInMenu()
{
    const auto& settings = BenchFaceSettings::shared();

    juce::PopupMenu menu;
    menu.addSectionHeader ("Count-in length");

    // The number of bars is itself the id, so choosing 4 bars passes 4 to chooseCountIn(). The
    // option below uses 100 to stay clear of the bar counts.
    for (const auto bars : { 1, 2, 4 })
        menu.addItem (bars, juce::String (bars) + (bars == 1 ? " bar" : " bars"), true, settings.countInBars == bars);

    menu.addSeparator();
    menu.addSectionHeader ("When the tape is already rolling");
    menu.addItem (100, "Count in over the loop", true, settings.countInOverLoop);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&countIn),
                        [safe = juce::Component::SafePointer (this)] (int chosen)
                        {
                            if (safe == nullptr || chosen <= 0)
                                return;

                            safe->parts.keys.chooseCountIn (chosen);

                            if (safe->onTransportChanged)
                                safe->onTransportChanged();
                        });
}

void LengthPanel::restyle (const BenchPalette& palette)
{
    for (auto* knob : { &length, &bpm })
        colourKnob (*knob, palette);

    for (auto* label : { &lengthLabel, &bpmLabel })
    {
        label->setColour (juce::Label::textColourId, palette.softTextOnPanel (217, captionY));
        label->setFont (benchFont (12.0f));
    }

    const auto text = palette[BenchPalette::text];
    // The casts select withAlpha's byte version, as a plain int would be ambiguous between that
    // and the float one. Out of 255, the alphas 56, 64 and 178 are about 22, 25 and 70 percent.
    syncLength.setColour (juce::ComboBox::backgroundColourId, juce::Colours::black.withAlpha ((juce::uint8) 56));
    syncLength.setColour (juce::ComboBox::textColourId, text);
    syncLength.setColour (juce::ComboBox::outlineColourId, text.withAlpha ((juce::uint8) 64));
    syncLength.setColour (juce::ComboBox::arrowColourId, text.withAlpha ((juce::uint8) 178));
}

void LengthPanel::resized()
{
    // Each caption is centred over its knob: 36 + 84 / 2 and 47 + 62 / 2 both give 78, and the BPM
    // pair gives 166. Moving the captions up or down means changing captionY too.
    place (lengthLabel, { 36, 748, 84, 15 });
    place (length, { 47, 779, 62, 80 });
    place (bpmLabel, { 124, 748, 84, 15 });
    place (bpm, { 135, 779, 62, 80 });
    place (dawSync, { 218, 748, 62, 28 });
    place (quant, { 290, 748, 116, 28 });
    place (click, { 416, 748, 117, 28 });
    place (syncLength, { 218, 786, 62, 28 });
    place (autoStop, { 290, 786, 116, 28 });
    place (tap, { 416, 786, 117, 28 });
    place (countIn, { 290, 824, 116, 28 });
}
} // namespace corvan
