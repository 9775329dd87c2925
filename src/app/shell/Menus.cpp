/*
 * Turns the present state of the session, the engine, the editor and the skins into popup menus,
 * built afresh for each request. A caller takes the titles from `getNames` and hands one to
 * `build`, which looks it up in the same table, so a title is also the key of its menu. Ticks and
 * enabled flags are read while a menu is being built, so one that is already open does not follow
 * later changes. Rows for tracks, groups and skins take their ids from indexed families in
 * `command`, and the arithmetic on those indices has to match the layout of the families.
 */
#include "app/shell/Menus.h"

#include "app/commands/GroupCommands.h"
#include "app/commands/KeyboardHandler.h"
#include "app/commands/ViewCommands.h"
#include "appearance/skins/SkinLibrary.h"
#include "console/GroupColours.h"
#include "engine/TrackNames.h"

namespace corvan
{
namespace
{
void addSwitch (juce::PopupMenu& menu, int commandId, const juce::String& text, bool on, bool enabled = true)
{
    // The framework takes the enabled flag before the tick, the reverse of this function's own
    // order. Both are bools, so a swap would still compile.
    menu.addItem (commandId, text, enabled, on);
}

// Each group owns a block of `idsPerGroup` ids, with groups counted from 1 and tracks from 0:
// track 3 of group 2 has the index `idsPerGroup` + 3. The number of tracks must not exceed the
// size of a block, or the ids would run into those of the next group. A track has a single group
// number, so it is ticked under one group at the most.
juce::PopupMenu membersOf (const Engine& engine, int group)
{
    juce::PopupMenu menu;

    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        addSwitch (menu, command::assignTrack[(group - 1) * command::idsPerGroup + track],
                   describeTrack (engine.parameters, track), engine.groups.getChannelGroup (track) == group);

    return menu;
}

juce::PopupMenu switchesOf (const TrackGroups& groups, int group)
{
    // Group 1 uses element 0 of each family. The link switches stay available while the group is
    // disabled, so they can be set beforehand.
    const auto index = group - 1;

    juce::PopupMenu menu;
    addSwitch (menu, command::enableGroup[index], "Group Enabled", groups.isGroupEnabled (group));
    menu.addSeparator();
    addSwitch (menu, command::linkMuteSolo[index], "Link Mute & Solo", groups.isLinked (group, GroupLink::muteSolo));
    addSwitch (menu, command::linkPan[index], "Link Pan", groups.isLinked (group, GroupLink::pan));
    addSwitch (menu, command::linkEq[index], "Link EQ & Trim", groups.isLinked (group, GroupLink::eqTrim));
    return menu;
}
} // namespace

// One menu of the bar: its title, the member function that builds it, and whether it is offered
// only with a reel.
struct Menus::Entry
{
    const char* name;
    juce::PopupMenu (Menus::*build)() const;
    bool needsReel = true;
};

std::span<const Menus::Entry> Menus::entries()
{
    // The order here is the order of the titles that `getNames` returns. The array has to be
    // static, because the span that is returned only points into it.
    static constexpr Entry all[] { { "File", &Menus::file, false },    { "Edit", &Menus::edit },
                                   { "View", &Menus::view },           { "Tools", &Menus::tools },
                                   { "Track", &Menus::track },         { "Groups", &Menus::groups },
                                   { "Transport", &Menus::transport }, { "Setup", &Menus::setup, false },
                                   { "Help", &Menus::help, false } };
    return all;
}

// Only references to the arguments are kept, so all three must outlive this object. `engine` is
// initialised from `processor`, which therefore has to stay declared ahead of it.
Menus::Menus (SpoolvaneDelayAudioProcessor& owner, EditorServices& services, const ShortcutBindings& bindings)
    : processor (owner),
      editor (services),
      shortcuts (bindings)
{
}

juce::StringArray Menus::getNames() const
{
    juce::StringArray names;

    for (const auto& entry : entries())
        if (hasReel() || ! entry.needsReel)
            names.add (entry.name);

    return names;
}

// Does not ask whether there is a reel: that rule is applied by `getNames` alone, so the title of
// a hidden menu still builds it.
juce::PopupMenu Menus::build (const juce::String& name) const
{
    for (const auto& entry : entries())
        if (name == entry.name)
            return (this->*entry.build)();

    // An unknown title gives an empty menu.
    return {};
}

juce::PopupMenu Menus::file() const
{
    juce::PopupMenu menu;
    addKeyed (menu, command::openReel, "Open Reel...");
    menu.addSeparator();

    // Without a reel, only opening one and quitting remain.
    if (hasReel())
    {
        menu.addItem (command::importAudio, "Import Audio...");
        // The same id starts and stops the bounce. Only the wording follows the state.
        menu.addItem (command::bounceMix, processor.liveBounce.isBouncing() ? "Stop Live Bounce" : "Bounce Mix...");
        menu.addSeparator();
        menu.addItem (command::ejectReel, "Eject Reel (Return to Library)");
        addKeyed (menu, command::saveReel, "Save Reel");
        addKeyed (menu, command::saveReelAs, "Save As...");
        menu.addSeparator();
    }

    menu.addItem (command::quit, "Quit");
    return menu;
}

juce::PopupMenu Menus::edit() const
{
    juce::PopupMenu menu;
    menu.addSubMenu ("Snapshots (Save States)", snapshots());
    menu.addSeparator();
    menu.addItem (command::clearLoopPoints, "Clear Loop Points");
    menu.addItem (command::clearTapeDefects, "Clear All Tape Defects");
    return menu;
}

juce::PopupMenu Menus::snapshots() const
{
    // The reel is tested first, so the reel folder is looked into only when there is one.
    const auto exists = [this] (ReelSaveSlot slot)
    { return hasReel() && stateSlotExists (processor.session.getReelFolder(), slot); };

    juce::PopupMenu menu;
    // Slots 2 to 4 can be written at any time, whether or not they hold something. Slot 1 is
    // missing here because it belongs to the automatic save, and appears only among the states to
    // load.
    menu.addSectionHeader ("Save State");
    addKeyed (menu, command::saveSlot2, "Save State to Slot 2");
    addKeyed (menu, command::saveSlot3, "Save State to Slot 3");
    addKeyed (menu, command::saveSlot4, "Save State to Slot 4");
    menu.addSeparator();
    menu.addSectionHeader ("Load State");
    addKeyed (menu, command::loadMainMix, "Load Main Mix (Original)", hasReel());
    addKeyed (menu, command::loadAutoSave, "Load Slot 1 (Auto-Saved 10m)", exists (ReelSaveSlot::autoSave));
    addKeyed (menu, command::loadSlot2, "Load Slot 2", exists (ReelSaveSlot::snapshot2));
    addKeyed (menu, command::loadSlot3, "Load Slot 3", exists (ReelSaveSlot::snapshot3));
    addKeyed (menu, command::loadSlot4, "Load Slot 4", exists (ReelSaveSlot::snapshot4));
    return menu;
}

juce::PopupMenu Menus::view() const
{
    const auto& parameters = engine.parameters;
    const auto hasCover = ! isMinimal();

    juce::PopupMenu menu;
    addSwitch (menu, command::maskingTape, "Masking Tape (Scribble Strip)", editor.getOption (FaceOption::maskingTape));
    addSwitch (menu, command::showWaveform, "Waveform Visualizer", parameters.showWave.isOn());
    addSwitch (menu, command::autoSelectWaveform, "Auto-Select Waveform", parameters.autoWave.isOn());
    addSwitch (menu, command::showClickOnWaveform, "Show Click on Waveform", engine.settings.showClickOnWave);
    addSwitch (menu, command::showNameOnWaveform, "Show Track Name on Waveform", engine.settings.showTrackNameOnWave);
    addSwitch (menu, command::showTooltips, "Show Tooltips", parameters.showTips.isOn());
    menu.addSeparator();
    addAppearance (menu);
    menu.addSeparator();

    // Under the minimal interface both cover items are unticked as well as disabled, whatever the
    // stored options say.
    const auto isCover = [&] (FaceOption option) { return hasCover && editor.getOption (option); };
    addSwitch (menu, command::dustCover, "Toggle Dust Cover", isCover (FaceOption::dustCoverDown), hasCover);
    addSwitch (menu, command::lockDustCover, "Lock Dust Cover", isCover (FaceOption::dustCoverLocked), hasCover);

    // The two interfaces get different items: themes and the wide layout belong to the minimal
    // one, zoom to the other.
    if (isMinimal())
    {
        juce::PopupMenu themes;
        editor.getThemes().buildThemeMenu (themes);
        addSwitch (menu, command::wideLayout, "Fill Screen (Wide Layout)", editor.getOption (FaceOption::wideLayout));
        menu.addSubMenu ("Minimal UI Theme", themes);
    }

    menu.addSeparator();
    addReadability (menu);

    if (! isMinimal())
        addZoom (menu);

    menu.addSeparator();
    menu.addItem (command::performanceMonitor, "Performance Monitor...");
    addSwitch (menu, command::lowCpuMode, "Low CPU Mode", parameters.lightGui.isOn());
    addSwitch (menu, command::wireframeMode, "Wireframe Mode (Oscilloscope)", editor.getThemes().isWireframeMode());
    return menu;
}

void Menus::addAppearance (juce::PopupMenu& parent) const
{
    constexpr auto stockName = "Fenwick";
    // A skin can be active while the minimal interface is showing, and the interface then wins.
    // The ticks for the stock look, a skin and Minimal thus exclude one another. An active skin
    // whose preset is not in the list leaves them all off.
    const auto isCustom = skins->isActive() && ! isMinimal();
    const auto names = listInstalledSkins();

    juce::PopupMenu menu, deletions;
    addSwitch (menu, command::stockSkin, stockName, ! isMinimal() && ! isCustom);

    // Goes through the list twice, first for the factory skins and then for the rest, so that they
    // form two blocks.
    for (const auto factory : { true, false })
    {
        // The index stays the place in the whole list, which is why a skin of the other kind is
        // skipped rather than filtered out beforehand. With A and C from the factory and B not,
        // the menu reads A, C, B and the ids have the indices 0, 2, 1. Skins beyond the size of
        // the id family are left out.
        for (int i = 0; i < juce::jmin (names.size(), command::useSkin.size); ++i)
        {
            if (isFactorySkin (names[i]) != factory)
                continue;

            addSwitch (menu, command::useSkin[i], names[i], isCustom && skins->getPreset() == names[i]);

            // Factory skins are not offered for deletion. The others use the same index in both
            // families.
            if (! factory)
                deletions.addItem (command::deleteSkin[i], names[i]);
        }

        // JUCE ignores a separator that would directly follow another, so a pass that finds no
        // skins leaves no double line.
        menu.addSeparator();
    }

    addSwitch (menu, command::minimalInterface, "Minimal", isMinimal());
    menu.addSeparator();
    menu.addItem (command::importSkin, "Import Skin...");

    if (deletions.getNumItems() > 0)
        menu.addSubMenu ("Delete Skin", deletions);

    // An active skin without a preset name goes by the stock name in the title.
    const auto skinName = isCustom && skins->getPreset().isNotEmpty() ? skins->getPreset() : stockName;
    parent.addSubMenu ("Appearance  (" + (isMinimal() ? "Minimal" : skinName) + ")", menu);
}

void Menus::addReadability (juce::PopupMenu& parent) const
{
    // The scale is a continuous value, so each size stands for a range and not for one number. The
    // ranges meet without a gap, and a bound belongs to the larger size: 1.1 ticks Large, and so
    // does 1.075 itself.
    constexpr auto largeFrom = 1.075f, extraLargeFrom = 1.225f;
    const auto scale = processor.view.mainUiTextScale.get();
    const auto hold = processor.view.clipHoldMode.get();

    juce::PopupMenu text;
    addSwitch (text, command::textNormal, "Normal", scale < largeFrom);
    addSwitch (text, command::textLarge, "Large", scale >= largeFrom && scale < extraLargeFrom);
    addSwitch (text, command::textExtraLarge, "Extra Large", scale >= extraLargeFrom);
    parent.addSubMenu ("Main UI Text Size", text);

    juce::PopupMenu clips;
    addSwitch (clips, command::clipMomentary, "Momentary", hold == ClipHoldMode::momentary);
    addSwitch (clips, command::clipThreeSeconds, "3 Seconds", hold == ClipHoldMode::threeSeconds);
    addSwitch (clips, command::clipInfinite, "Infinite", hold == ClipHoldMode::untilCleared);
    parent.addSubMenu ("Clip Indication", clips);
}

void Menus::addZoom (juce::PopupMenu& parent) const
{
    // An active skin brings its own zoom, which takes the place of the user's. The submenu then
    // still shows the percentage but cannot be opened.
    const auto setBySkin = skins->isActive();
    const auto wanted = setBySkin ? skins->optionsInForce().framing.viewZoom : processor.view.mainUiZoom.get();
    const auto zoom = juce::jlimit (smallestZoom, largestZoom, wanted);

    juce::PopupMenu menu;
    // The three bounds are independent of one another. At 1.03 the view counts as fitted and Reset
    // to Fit is ticked, yet Zoom Out is still enabled.
    menu.addItem (command::zoomIn, "Zoom In  (+5%)", zoom < 2.49f);
    menu.addItem (command::zoomOut, "Zoom Out (-5%)", zoom > 1.01f);
    addSwitch (menu, command::zoomToFit, "Reset to Fit", zoom < 1.05f);

    // A zoom of 1.25 gives "(125%)", or "(125%  -  set by the skin)".
    const juce::String percent (juce::roundToInt (zoom * 100.0f));
    parent.addSubMenu ("Main UI Zoom  (" + percent + (setBySkin ? "%  -  set by the skin)" : "%)"), menu, ! setBySkin);
}

juce::PopupMenu Menus::tools() const
{
    juce::PopupMenu menu;
    menu.addItem (command::loopBench, "Tape Loop Bench...");
    menu.addItem (command::addLoopBench, "Add Additional Tape Loop Bench...");
    menu.addItem (command::spliceBench, "Splice Bench (Collage)...");
    menu.addSeparator();
    menu.addItem (command::locators, "Locators...");
    menu.addSeparator();
    menu.addItem (command::fullMixer, "Full Mixer (All Tracks)...");
    menu.addItem (command::allWaveforms, "All Track Waveforms...");
    menu.addSeparator();
    menu.addItem (command::musicalKeyboard, "Musical Keyboard...");
    menu.addItem (command::midiMap, "MIDI Map...");
    menu.addSeparator();
    menu.addItem (command::skinEditor, "Custom Skin...");
    return menu;
}

juce::PopupMenu Menus::track() const
{
    juce::PopupMenu menu;
    menu.addItem (command::chooseTrackToErase, "Erase Audio from Track...");
    menu.addItem (command::chooseTrackToClearAutomation, "Clear Automation from Track...");
    menu.addItem (command::reorderTracks, "Reorder Tracks...");
    return menu;
}

juce::PopupMenu Menus::groups() const
{
    juce::PopupMenu assignments, settings;

    for (int group = 1; group <= TrackGroups::numGroups; ++group)
    {
        // Every group gets its settings, since a disabled one could not be enabled from here
        // otherwise. Only enabled groups can be given tracks.
        const auto name = getGroupDisplayName (engine.groups, group);
        settings.addSubMenu (name, switchesOf (engine.groups, group));

        if (engine.groups.isGroupEnabled (group))
            assignments.addSubMenu (name + groupColourSuffix (group), membersOf (engine, group));
    }

    juce::PopupMenu menu;
    menu.addItem (command::createGroup, "Create New Group...");
    menu.addItem (command::renameGroups, "Rename Groups...");
    menu.addSeparator();
    // JUCE greys out a submenu without items, which is what happens here when no group is enabled.
    menu.addSubMenu ("Assign Tracks...", assignments);
    menu.addSeparator();
    menu.addSubMenu ("Group Settings", settings);
    menu.addSeparator();
    menu.addItem (command::deleteAllGroups, "Delete All Groups");
    return menu;
}

juce::PopupMenu Menus::transport() const
{
    const auto& parameters = engine.parameters;
    const auto& settings = engine.settings;

    juce::PopupMenu menu;
    addSwitch (menu, command::loopPlayback, "Loop Playback", engine.status.loopActive);
    addSwitch (menu, command::metronome, "Metronome (Enable)", engine.reel.hasClickTrack());
    menu.addItem (command::metronomeSettings, "Metronome Settings...");
    addSwitch (menu, command::playStartsDevices, "Play Starts Synced Devices", settings.transportStartsDevices);
    addSwitch (menu, command::devicesStartOnBar, "Synced Devices Start On Bar Line", settings.deviceBarLaunch);
    menu.addSeparator();
    addSwitch (menu, command::directMonitor, "Direct Monitor (Mute Input)", parameters.directMonitor.isOn());
    addSwitch (menu, command::soundOnSound, "Sound On Sound", parameters.soundOnSound.isOn());
    addSwitch (menu, command::autoWear, "Auto-Wear Tape", parameters.autoWear.isOn());
    // The parameter says the opposite of the label, so it is negated: the tick means that the
    // noise is not disabled. The auto-disarm item at the end names the disabling itself and needs
    // no negation.
    addSwitch (menu, command::printHiss, "Print Tape Hiss", ! parameters.disableNoise.isOn());
    addSwitch (menu, command::reverseTape, "Reverse Tape", parameters.reverse.isOn());
    addSwitch (menu, command::momentaryWind, "Momentary Rewind/FFWD", parameters.momentaryTransport.isOn());
    addSwitch (menu, command::snapVarispeed, "Snap Varispeed to Musical Intervals", settings.varispeedMusicalSnap);
    menu.addItem (command::punchSettings, "Auto-Punch Settings...");
    menu.addSeparator();
    addSwitch (menu, command::disableAutoDisarm, "Disable Auto-Disarm on Stop", parameters.disableAutoDisarm.isOn());
    return menu;
}

juce::PopupMenu Menus::setup() const
{
    juce::PopupMenu menu;
    // One id under two wordings: this menu is also offered without a reel.
    menu.addItem (command::settings, hasReel() ? "Settings..." : "Audio Device Settings...");
    menu.addSeparator();
    addSwitch (menu, command::midiLearn, "MIDI Learn", editor.isKeyOn (FaceKey::midiLearn));
    // The same command as in Tools, repeated because Tools is not offered without a reel.
    menu.addItem (command::midiMap, "MIDI Map...");
    menu.addItem (command::clearMidiMap, "Clear MIDI Map");
    menu.addSeparator();
    menu.addItem (command::changeLibraryFolder, "Change Library Folder...");
    menu.addSeparator();
    menu.addItem (command::managePlugins, "Manage Plugins...");
    menu.addItem (command::addKit, "Add Kit (Import)...");
    return menu;
}

juce::PopupMenu Menus::help() const
{
    juce::PopupMenu menu;
    menu.addItem (command::manual, "Manual...", engine.settings.siteAddress.isNotEmpty());
    menu.addItem (command::whatsNew, "What's New in This Version...");
    menu.addItem (command::about, "About Corvan...");
    menu.addItem (command::specialThanks, "Special Thanks...");
    menu.addSeparator();
    menu.addItem (command::sendFeedback, "Send Bug Feedback...");
    return menu;
}

// The user's own binding comes first. A command that has no shortcut action, or whose action has
// no key, ends up with an invalid key press and falls back to its fixed key.
void Menus::addKeyed (juce::PopupMenu& menu, int commandId, const juce::String& text, bool enabled) const
{
    const auto action = shortcutActionOf (commandId);
    const auto bound = action ? shortcuts.getKeyOf (*action) : juce::KeyPress();
    const auto key = bound.isValid() ? bound : fixedKeyOf (commandId);

    auto item = juce::PopupMenu::Item (text).setID (commandId).setEnabled (enabled);
    // This is display text only. It does not make the key work.
    item.shortcutKeyDescription = key.getTextDescription();
    menu.addItem (std::move (item));
}

bool Menus::hasReel() const
{
    return ! processor.session.isUntitled();
}
} // namespace corvan
