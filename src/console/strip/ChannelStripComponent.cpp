/*
 * Joins one strip of controls to whichever track `bindToTrack` names. Knobs, fader and several
 * keys are attached to that track's parameters, while `refresh` polls the rest, such as route,
 * inserts, arming and group, and compares most of it with what was last shown. A click runs
 * through `whenClicked`, which selects the track, does the key's work, often through `links` to
 * reach other tracks, and then refreshes. `restyle` gathers form, look and settings into `style`,
 * from which layout and painting follow. The handlers read `trackIndex` when they run, so they
 * need no reconnecting when the track changes.
 */
#include "console/strip/ChannelStripComponent.h"

#include "console/strip/RoutingMenu.h"
#include "console/strip/StripPanel.h"
#include "console/strip/TrackMenu.h"

namespace corvan
{
namespace
{
// One row for each knob. Rows are matched by index with `knobs` and `layout.knobs`, so the order
// has to be the same in all three, and the table must not have fewer rows than there are knobs.
struct KnobSpec
{
    const char* caption;
    TrackFamily family;
    const ValueText& text;
    juce::uint32 fill;
    const char* tooltip;
};

constexpr juce::uint32 eqFill = 0xffe67e22, sendFill = 0xff3498db;

/** From the top down. */
constexpr KnobSpec knobSpecs[] = {
    { "TRIM", families::trim, valueTexts::gain, 0xffecf0f1, "Input Trim: Adjusts gain before hitting the tape." },
    { "HIGH", families::high, valueTexts::gain, eqFill, "High Shelf: 10kHz Boost/Cut." },
    { "FREQ", families::midHz, valueTexts::frequency, eqFill, "Mid Frequency: Sweepable 250Hz - 5kHz." },
    { "MID", families::mid, valueTexts::gain, eqFill, "Mid Gain: Boost or Cut the selected frequency." },
    { "LOW", families::low, valueTexts::gain, eqFill, "Low Shelf: 100Hz Boost/Cut." },
    { "AUX 1", families::aux1, valueTexts::percent, sendFill, "Aux 1 Send (Post-Fader)." },
    { "AUX 2", families::aux2, valueTexts::percent, sendFill, "Aux 2 Send (Post-Fader)." },
    { "PAN", families::pan, valueTexts::pan, 0xff9b59b6, "Pan: Left/Right stereo placement." },
};

// Reads the modifier keys as they are at the call, so it has to be called from within the click's
// own handler and not when the handler is set up.
GroupLinks::Reach reachOfClick()
{
    const auto keys = juce::ModifierKeys::currentModifiers;
    return keys.isAltDown() || keys.isCtrlDown() ? GroupLinks::Reach::allTracks : GroupLinks::Reach::group;
}
} // namespace

ChannelStripComponent::ChannelStripComponent (int track, SpoolvaneDelayAudioProcessor& machine, StripForm form)
    : processor (machine),
      style { form }
{
    // The handlers are connected once, here. `bindToTrack` comes last because it attaches the
    // controls and completes `style`, which until then holds nothing but the form passed in.
    connectKnobs();
    connectKeys();
    connectMenus();
    nameLabel.onTextChange = [this] { engine.parameters.setTrackName (trackIndex, nameLabel.getText()); };

    for (auto* part : std::initializer_list<Component*> { &nameLabel, &meter, &ioButton, &printEqButton, &insButton,
                                                          &autoButton, &phaseButton, &muteButton, &soloButton,
                                                          &monButton, &armButton, &volumeFader, &recordLamp })
        addAndMakeVisible (part);

    bindToTrack (track);
}

void ChannelStripComponent::connectKnobs()
{
    for (std::size_t index = 0; auto& knob : knobs)
    {
        const auto& spec = knobSpecs[index++];

        knob.setName (spec.caption);
        knob.setTooltip (spec.tooltip);
        knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (spec.fill));
        knob.onDragStart = [this] { selectWaveformTrack(); };
        // Capturing references is sound here: `knobSpecs` is static, and the knobs sit in an array
        // that lives and stays in place with the strip.
        knob.onValueChange = [this, &knob, &spec]
        {
            // Only a knob under the user's hand passes its value on. Without this test, a value
            // arriving from the parameter, or from a linked track, would be spread again by each
            // knob that shows it.
            if (knob.isHeld())
                links.spread (spec.family, trackIndex);
        };

        addAndMakeVisible (knob);
    }

    volumeFader.setTooltip ("Channel Volume: Controls playback level of this track.");
    volumeFader.onDragStart = [this] { selectWaveformTrack(); };
}

void ChannelStripComponent::connectKeys()
{
    whenClicked (printEqButton, [this] { links.spread (families::printEq, trackIndex); });
    whenClicked (muteButton, [this] { links.spread (families::mute, trackIndex, reachOfClick()); });
    whenClicked (soloButton, [this] { links.spread (families::solo, trackIndex, reachOfClick()); });
    // The key's state is not attached to a parameter, so the wanted state is the opposite of what
    // it shows. It is one value for all tracks reached, so a group with mixed arming ends up
    // alike.
    whenClicked (armButton, [this] { links.setArmed (trackIndex, ! armButton.getToggleState(), reachOfClick()); });
    whenClicked (monButton, [this] { engine.parameters.track (trackIndex).monitorTape.toggle(); });
    // No action of its own to add: the parameter is attached in `bindToTrack`, and the click still
    // selects the track and refreshes.
    whenClicked (phaseButton);
    whenClicked (insButton,
                 [this] {
                     insertWindow.raise (processor, SlotTarget { SlotKind::trackInsert, trackIndex });
                 });
}

void ChannelStripComponent::connectMenus()
{
    const auto showRoutingMenu = [this]
    {
        showMenuFor (*this, makeRoutingMenu (engine, trackIndex, DeviceSockets::of (processor.getOpenDevice())),
                     [this, track = trackIndex] (int itemId) { applyRoutingChoice (engine, track, itemId); });
    };

    whenClicked (ioButton, showRoutingMenu);
    whenClicked (autoButton);
    autoButton.onModeChosen = [this] (AutomationMode mode) { links.setAutomationMode (trackIndex, mode); };

    meter.onPress = [this] { selectWaveformTrack(); };
    meter.onMenu = [this]
    {
        showMenuFor (*this, makeTrackMenu (engine.groups, trackIndex),
                     [this, track = trackIndex] (int itemId) { applyTrackChoice (processor, *this, track, itemId); });
    };
}

// Sets `onClick`, so a second call for the same button replaces the first. The refresh comes after
// the action so that the strip shows its result without waiting for the next tick.
void ChannelStripComponent::whenClicked (juce::Button& button, std::function<void()> action)
{
    button.onClick = [this, action]
    {
        selectWaveformTrack();

        if (action)
            action();

        refresh();
    };
}

void ChannelStripComponent::selectWaveformTrack()
{
    // With automatic selection off, or a strip beyond the end of the reel, the tape strip stays on
    // the track it has.
    if (engine.parameters.autoWave.isOn() && engine.reel.hasTrack (trackIndex))
        processor.view.waveformTrackIndex = trackIndex;
}

void ChannelStripComponent::bindToTrack (int track)
{
    // A name that is being typed still belongs to the track before.
    nameLabel.hideEditor (false);

    // Only a real change closes the window, but the rest runs in any case. A strip built for track
    // 0 finds `trackIndex` already 0, and returning early would leave its controls unattached.
    if (std::exchange (trackIndex, track) != track)
        insertWindow.close();

    const auto& settings = engine.parameters.track (track);

    for (std::size_t index = 0; index < knobs.size(); ++index)
        knobs[index].attachTo (knobSpecs[index].family.of (engine.parameters, track), knobSpecs[index].text);

    volumeFader.bindToChannel (track);
    printEqButton.attachTo (settings.eqPreTape);
    phaseButton.attachTo (settings.phase);
    muteButton.attachTo (settings.mute);
    soloButton.attachTo (settings.solo);
    // These two keys are not attached to the parameters here; they get an ID, and `refresh` sets
    // what they show.
    monButton.setComponentID (settings.monitorTape.getId());
    armButton.setComponentID ("ARM_" + settings.number);
    meter.showTrack (track, engine.reel.getClipCount (track));

    // Needed even if the style is the same, because the name is placed with the track's index in
    // `resized`.
    restyle();
    refresh();
}

void ChannelStripComponent::closeInsertWindowIfOutside (juce::Point<int> screenPosition)
{
    // A press on the INS key is left to that key's own click.
    if (! insButton.getScreenBounds().contains (screenPosition))
        insertWindow.close();
}

void ChannelStripComponent::setForm (StripForm form)
{
    if (std::exchange (style.form, form) != form)
        restyle();
}

// Takes the form from the present `style` and reads the rest afresh. Comparing the result with
// `style` is how `refresh` notices a changed text scale, look or setting that nobody has reported.
StripStyle ChannelStripComponent::styleInForce() const
{
    return { .form = style.form,
             .flat = minimalLookOf (*this),
             .textScale = processor.view.mainUiTextScale,
             .lowCpu = engine.parameters.lightGui.isOn(),
             .needleMeters = engine.settings.minimalVuMeters };
}

void ChannelStripComponent::restyle()
{
    // Has to come first, as the meter, the lamp, the layout and the painting all take their values
    // from it.
    style = styleInForce();
    meter.setStyle (style);
    recordLamp.setVisible (style.flat == nullptr);

    // A skin may push the name past the strip's edge.
    setPaintingIsUnclipped (style.isOnChassis());

    if (style.isInMixer())
        volumeFader.getProperties().set ("mixerFader", true);

    // Called directly, because a new style can move the controls while the strip's own size stays
    // the same.
    resized();
    repaint();
}

void ChannelStripComponent::refresh()
{
    if (style != styleInForce())
        restyle();

    showRoute();
    autoButton.show (engine.automation.getAutomationMode (trackIndex));
    nameLabel.showName (engine.parameters.getTrackName (trackIndex));
    showInserts();
    showMonitor();
    showArm();

    // The group shows only in the marks painted beside the fader, so that area is all that needs
    // repainting.
    if (const auto group = engine.groups.getChannelGroup (trackIndex); std::exchange (shownGroup, group) != group)
        repaint (layout.fader);
}

void ChannelStripComponent::showRoute()
{
    const Route route { engine.routing.tracks[(std::size_t) trackIndex].inputSource,
                        routingLabelColour (engine.routing, trackIndex) };

    // `shownRoute` starts empty, which differs from any route, so the first call always sets the
    // key. It records what the key shows, not what a track has, so it stays valid when the strip
    // is bound to another track.
    if (std::exchange (shownRoute, route) != route)
        ioButton.show (routingLabel (route.source), route.colour);
}

void ChannelStripComponent::showInserts()
{
    const auto isOnTrack = [this] (const auto& insert)
    { return insert->targetTrack == trackIndex && insert->isLoaded(); };
    const auto lit = style.flat != nullptr ? style.flat->palette.cAccent : juce::Colour (0xff849c82);

    insButton.setLitFace (std::ranges::any_of (engine.rack.effects.trackInserts, isOnTrack) ? std::optional (lit)
                                                                                            : std::nullopt);
}

void ChannelStripComponent::showMonitor()
{
    const auto tape = engine.parameters.track (trackIndex).monitorTape.isOn();

    // The look is part of the comparison because the tape colour depends on it. With `tape` alone,
    // the key would keep the old orange after a change of look.
    if (const auto shown = std::pair (tape, style.flat != nullptr); std::exchange (shownMonitor, shown) == shown)
        return;

    if (tape)
        monButton.show ("T", juce::Colour (style.flat != nullptr ? 0xffffa500 : 0xffd27a52));
    else
        monButton.show ("IN", juce::Colours::cornflowerblue);
}

void ChannelStripComponent::showArm()
{
    // A strip may be bound to a track the reel does not have, so this is asked before the track is
    // fetched. Such a strip shows as not armed.
    const auto armed = engine.reel.hasTrack (trackIndex) && engine.reel.track (trackIndex).isArmed();
    const auto light = armLightFor (armed, engine.status.isRecording(), isBlinkLit());

    armButton.show (light, style.flat != nullptr);
    recordLamp.show (light);
}

void ChannelStripComponent::tick()
{
    if (engine.locks.isSuspended())
        return;

    // Comes before the meter so that `style.lowCpu`, which sets the meter's pace below, is up to
    // date.
    refresh();

    if (const auto ticks = pace.ticksDue (style.lowCpu); ticks > 0)
        meter.follow (readMeter(), ticks, processor.view.clipHoldMode);
}

MeterReading ChannelStripComponent::readMeter() const
{
    constexpr auto standstillSpeed = 0.001;

    return { .level = engine.reel.getPeak (trackIndex),
             .peak = engine.reel.getPeakHold (trackIndex),
             .clipCount = engine.reel.getClipCount (trackIndex),
             .atRest = std::abs (engine.deck.getSpeed()) <= standstillSpeed
                       && engine.parameters.track (trackIndex).monitorTape.isOn() };
}

// Draws only what lies behind and between the controls; JUCE paints the child components over it
// afterwards.
void ChannelStripComponent::paint (juce::Graphics& g)
{
    const StripPanel panel { style, layout };
    panel.drawGround (g, getLocalBounds());

    for (const auto& knob : knobs)
        panel.drawKnobCaption (g, knob);

    panel.drawFaderMarks (g, volumeFader, shownGroup);
}

void ChannelStripComponent::resized()
{
    // Computed before any bounds are set, and kept for `paint` and for the partial repaint in
    // `refresh`.
    layout = geometry::stripLayout (getWidth(), getHeight(), style.metrics());

    meter.setBounds (layout.meter);
    ioButton.setBounds (layout.routing);

    for (std::size_t index = 0; index < knobs.size(); ++index)
        knobs[index].setBounds (layout.knobs[index]);

    printEqButton.setBounds (layout.printEq);
    insButton.setBounds (layout.inserts);
    autoButton.setBounds (layout.automation);
    phaseButton.setBounds (layout.phase);
    muteButton.setBounds (layout.mute);
    soloButton.setBounds (layout.solo);
    monButton.setBounds (layout.monitor);
    armButton.setBounds (layout.arm);
    // Centred under the arm key, but kept clear of the fader: with the key's centre at 40, a lamp
    // 10 wide would start at 35, and a fader ending at 38 pushes it to 38.
    recordLamp.setTopLeftPosition (
        juce::jmax (layout.arm.getCentreX() - recordLamp.getWidth() / 2, layout.fader.getRight()),
        layout.arm.getBottom() + 2);
    volumeFader.setBounds (layout.fader);
    nameLabel.place (layout.name, style, trackIndex);
}
} // namespace corvan
