/*
 * Builds the two-column page of global options and binds its controls to engine parameters by id.
 * Each add helper styles a control, makes it visible and records it in places, from which
 * resized() later computes the bounds; the helpers for toggles, choices and sliders also store an
 * attachment that carries values both ways. Some controls get a further handler that saves
 * settings after a change. The calibration and library keys have no parameter and start an action
 * instead.
 */
#include "settings/panel/SystemTab.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"
#include "settings/panel/SettingsWidgets.h"

namespace corvan
{
namespace
{
constexpr int margin = 18, toggleHeight = 26, labelHeight = 18, headingHeight = 20;

const juce::Colour darkBox { 0xff151515 };

constexpr auto reelLockTip =
    "Slaves the built-in Sequencers, Drum Machines, Arp, Pad Looper and bench Clicks to the REEL instead of letting "
    "them free-run on their own tempo grid.\n\nOn (default): press PLAY and they lock to the tape's bar 1, with the "
    "Head Gap compensated -- so you can fly a part in over a track you already printed. They follow the reel, so they "
    "are silent while it is parked.\n\nThey mute the instant you hit PLAY/RECORD and stay quiet while the motor spins "
    "up to speed, then drop in on the next bar downbeat -- locked to the click, not lurching in mid-ramp. That means a "
    "beat or so of silence at the top before they enter; that is the capstan coming up to speed, not a glitch.\n\n"
    "Off: they run on a shared tempo grid, locked to each other but not to the tape. Rolling the reel does not "
    "disturb them.\n\nThe reel already holds your tempo on its own -- Wow is a zero-mean wobble that averages out, it "
    "does not drift away over a take, so you do NOT need DAW Sync Lock for the devices to stay locked. Sync Lock is "
    "optional: it pins the reel dead on the grid and cancels even the small Wow sway, for when you want it perfectly "
    "rigid.";
} // namespace

SystemTab::SystemTab (Engine& machine, std::function<void()> chooseLibraryFolder) : engine (machine)
{
    // Names for the helpers' bool argument, which picks the column. The number after it is the top
    // edge in pixels, so inserting a row means moving the ones below it in that column.
    constexpr bool left = false, right = true;

    addHeading (general, "GENERAL", left, 10);
    addField (autoSaveLabel, "AUTO-SAVE (SLOT 1) INTERVAL", left, 38);
    // The box maps the parameter to an item by position, so the order and number of the items must
    // match the parameter's values. With five items a normalised value of 0.5 gives index 0.5 * 4
    // = 2, "10 Minutes".
    addChoice (autoSave, "AUTO_SAVE_INTERVAL", { "Off", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes" }, left,
               60);
    addToggle (tips, "SHOW_TIPS", left, 94);
    addToggle (buttonSounds, "DISABLE_SFX", left, 128);
    addToggle (lowCpu, "LIGHT_GUI", left, 162);

    addHeading (transport, "TRANSPORT & MONITORING", left, 222);
    addField (cueLabel, "CUE / SHUTTLE LEVEL (REW / FFWD / SCRUB)", left, 250);
    // This range and value stand only if the engine lacks the parameter; otherwise the attachment
    // replaces both in addSlider().
    cueLevel.setRange (0.0, 1.0);
    cueLevel.setValue (0.4, juce::dontSendNotification);
    // The handler is set after the attachment has loaded the current value, so opening the tab
    // saves nothing. On a later change the attachment, as a listener, updates the parameter before
    // onValueChange runs, so the save sees the new value.
    addSlider (cueLevel, "SHUTTLE_VOL", left, 272).onValueChange = [this] { engine.settings.saveGlobalSettings(); };
    addToggle (directMonitor, "DIRECT_MON", left, 306);

    // Shared by the toggles whose state goes with the transport settings. A button tells its
    // listeners before it calls onClick, so the attachment has already set the parameter when this
    // writes.
    const auto writeTransport = [this] { engine.settings.writeTransportSettings(); };
    addToggle (momentary, "MOMENTARY_TRANSPORT", left, 340).onClick = writeTransport;
    addToggle (progressive, "PROGRESSIVE_WIND", left, 374).onClick = writeTransport;
    addToggle (autoDisarm, "DISABLE_AUTO_DISARM", left, 408).onClick = writeTransport;

    addHeading (calibrationHeading, "AUDIO CALIBRATION", left, 468);
    addField (offsetLabel, "DRIVER ERROR (LATENCY OFFSET)", left, 496);
    recordOffset.setRange (-2000.0, 5000.0);
    recordOffset.setValue (0.0, juce::dontSendNotification);
    addSlider (recordOffset, "REC_OFFSET", left, 518).setTextValueSuffix (" smp");
    addKey (*this, runCalibration, keyLook).onClick = [this] { askLoopbackCalibration(); };
    places.push_back ({ &runCalibration, left, 552, 32 });

    addHeading (tape, "TAPE", right, 10);
    addField (calibrationLabel, "TAPE CALIBRATION (FREQUENCY RESPONSE)", right, 38);
    addChoice (calibration, "CALIBRATION", { "Modern (Hi-Fi)", "Studio (Warm)", "Vintage (Dark)" }, right, 60);
    addField (mixBusLabel, "MIX BUS (BOUNCE / OUTPUT LEVEL)", right, 94);
    addChoice (mixBus, "MIX_BUS_MODE", { "Unity Gain", "Legacy (Pad)" }, right, 116);
    addToggle (noNoise, "DISABLE_NOISE", right, 150);
    addToggle (soundOnSound, "SOUND_ON_SOUND", right, 184);
    addToggle (punchIn, "PUNCH_IN", right, 218);
    addToggle (showWave, "SHOW_WAVE", right, 252);

    addHeading (sync, "MIDI CLOCK & SYNC", right, 312);
    addToggle (midiClock, "MIDI_CLOCK", right, 340).onClick = writeTransport;
    addField (ppqnLabel, "MIDI Clock Resolution", right, 374);
    // The items are not in numeric order, and sorting them would change what a stored position
    // means. The final false leaves this box the colours of its look.
    addChoice (ppqn, "MIDI_PPQN", { "24 PPQN (Standard)", "48 PPQN", "96 PPQN", "12 PPQN" }, right, 396, false);
    addField (syncOffsetLabel, "Clock Sync Offset (ms)", right, 430);
    // Rounds an attempted value to a whole number, so 3.6 becomes 4.
    syncOffset.customSnap = [] (double attempted) { return std::round (attempted); };
    addSlider (syncOffset, "MIDI_OFFSET", right, 452);
    addToggle (syncLock, "SYNC_LOCK", right, 486);
    addToggle (reelLock, "REEL_LOCK", right, 520).setTooltip (reelLockTip);

    addHeading (library, "LIBRARY", right, 580);
    addKey (*this, changeLibrary, keyLook).onClick = std::move (chooseLibraryFolder);
    places.push_back ({ &changeLibrary, right, 608, toggleHeight });
}

// The keys borrow keyLook, so they let go of it here; for labels, boxes and bars, which were given
// no look, the call changes nothing. The attachments are declared after the controls and are
// therefore destroyed before them, which they need because they unregister from their control as
// they go.
SystemTab::~SystemTab()
{
    for (auto& place : places)
        place.control->setLookAndFeel (nullptr);
}

void SystemTab::addHeading (juce::Label& label, const char* text, bool right, int y)
{
    addLabel (*this, label, text, boldFont (13.0f), settingsColours::heading);
    places.push_back ({ &label, right, y, headingHeight });
}

void SystemTab::addField (juce::Label& label, const char* text, bool right, int y)
{
    addLabel (*this, label, text, plainFont (12.0f), settingsColours::fieldLabel);
    places.push_back ({ &label, right, y, labelHeight });
}

// The stored attachment may be null when the engine has no such parameter; the key then still
// toggles but moves nothing in the engine. The reference returned lets the caller add a click
// handler or a tooltip.
juce::TextButton& SystemTab::addToggle (juce::TextButton& toggle, juce::StringRef parameterId, bool right, int y)
{
    addKey (*this, toggle, keyLook, true);
    buttonAttachments.push_back (attach (engine.parameters, parameterId, toggle));
    places.push_back ({ &toggle, right, y, toggleHeight });
    return toggle;
}

juce::ComboBox& SystemTab::addChoice (juce::ComboBox& box, juce::StringRef parameterId, const juce::StringArray& items,
                                      bool right, int y, bool dark)
{
    // Ids start at 1 because a combo box uses 0 for "nothing selected". The items must be in
    // before attach() below, which picks the current one by its index among them.
    box.addItemList (items, 1);

    if (dark)
    {
        box.setColour (juce::ComboBox::backgroundColourId, darkBox);
        box.setColour (juce::ComboBox::textColourId, juce::Colours::white);
        box.setColour (juce::ComboBox::outlineColourId, juce::Colours::grey.withAlpha (0.5f));
    }

    addAndMakeVisible (box);
    choiceAttachments.push_back (attach (engine.parameters, parameterId, box));
    places.push_back ({ &box, right, y, toggleHeight });
    return box;
}

juce::Slider& SystemTab::addSlider (juce::Slider& slider, juce::StringRef parameterId, bool right, int y)
{
    addBar (*this, slider);
    sliderAttachments.push_back (attach (engine.parameters, parameterId, slider));
    places.push_back ({ &slider, right, y, toggleHeight });
    return slider;
}

// Returns at once; the answer arrives later in the callback, which may run after this tab is gone.
// It therefore captures the engine's probe and not the tab.
void SystemTab::askLoopbackCalibration()
{
    auto question = showSafeMessageBox ("Loopback Calibration",
                                        "Connect Output 1 -> Input 1.\nA loud beep will play to measure latency.",
                                        juce::MessageBoxIconType::InfoIcon);
    question->addConfirmAndCancel ("START", "CANCEL");

    // The measurement belongs to the engine, and ends by itself even when the settings have been closed.
    showAlert (std::move (question),
               [&probe = engine.offsetProbe] (int answer)
               {
                   // Any other answer leaves the probe alone.
                   if (answer == 1)
                       probe.start();
               });
}

void SystemTab::resized()
{
    // Three margins are taken off: left, middle and right. At a width of 520 each column gets (520
    // - 54) / 2 = 233 pixels, and the right one starts at 18 + 233 + 18 = 269.
    const auto columnWidth = (getWidth() - 3 * margin) / 2;

    for (const auto& place : places)
        place.control->setBounds (place.right ? margin + columnWidth + margin : margin, place.y, columnWidth,
                                  place.height);
}
} // namespace corvan
