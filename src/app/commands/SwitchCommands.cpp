/*
 * Fills the command table with switches, most of them one line each in the constructor. The helper
 * chosen there decides what happens to the new value: addParameter() only toggles it,
 * addPreference() also saves that one item, and addGeneralPreference() saves the global settings
 * as a whole. These three refresh the face afterwards, while key presses go to the editor and the
 * clearing commands act on the engine.
 */
#include "app/commands/SwitchCommands.h"

namespace corvan
{
SwitchCommands::SwitchCommands (const CommandContext& context) : CommandFamily (context)
{
    auto& parameters = engine.parameters;
    auto& settings = engine.settings;

    addKey (command::showWaveform, FaceKey::wave);
    addKey (command::loopPlayback, FaceKey::loop);
    addKey (command::metronome, FaceKey::click);
    addKey (command::directMonitor, FaceKey::monitor);
    addKey (command::autoWear, FaceKey::wear);
    addKey (command::soundOnSound, FaceKey::soundOnSound);
    addKey (command::midiLearn, FaceKey::midiLearn);

    // Nothing is saved from here for these five. A switch that should be kept as a preference
    // belongs in one of the groups below.
    addParameter (command::autoSelectWaveform, parameters.autoWave);
    addParameter (command::showTooltips, parameters.showTips);
    addParameter (command::lowCpuMode, parameters.lightGui);
    addParameter (command::reverseTape, parameters.reverse);
    addParameter (command::printHiss, parameters.disableNoise);

    // The overload follows from the type: the first two are parameters, and varispeedMusicalSnap
    // is a Relaxed flag.
    addPreference (command::disableAutoDisarm, parameters.disableAutoDisarm);
    addPreference (command::momentaryWind, parameters.momentaryTransport);
    addPreference (command::snapVarispeed, settings.varispeedMusicalSnap);
    addGeneralPreference (command::showClickOnWaveform, settings.showClickOnWave);
    addGeneralPreference (command::showNameOnWaveform, settings.showTrackNameOnWave);
    addGeneralPreference (command::playStartsDevices, settings.transportStartsDevices);
    addGeneralPreference (command::devicesStartOnBar, settings.deviceBarLaunch);
    addGeneralPreference (themeMenu::analogVu, settings.minimalVuMeters);

    commands.add (command::clearLoopPoints, [this] { engine.loopPoints.clearLoop(); });
    commands.add (command::clearTapeDefects, [this] { clearTapeDefects(); });
    commands.add (command::clearMidiMap, [this] { engine.midi.map.clearMidiBindings(); });
}

void SwitchCommands::clearTapeDefects()
{
    engine.reel.clearAllDefects();
    // Defects are part of the reel's state, so the session has to count as changed.
    engine.changes.markDirty();
}

void SwitchCommands::addKey (int commandId, FaceKey key)
{
    commands.add (commandId, [this, key] { editor.pressKey (key); });
}

void SwitchCommands::addParameter (int commandId, Parameter& parameter)
{
    // The parameter is captured by reference and used on each later run, so it must outlive the
    // command. The constructor passes members of the engine.
    const auto flip = [this, &parameter]
    {
        parameter.toggle();
        editor.refreshFace();
    };

    commands.add (commandId, flip);
}

void SwitchCommands::addPreference (int commandId, Parameter& parameter)
{
    const auto flip = [this, &parameter]
    {
        parameter.toggle();
        // The address tells the settings which preference to save. Saving follows the toggle, so
        // that the new value is the one in place.
        engine.settings.save (&parameter);
        editor.refreshFace();
    };

    commands.add (commandId, flip);
}

void SwitchCommands::addPreference (int commandId, Relaxed<bool>& flag)
{
    // A flag has its own way of being flipped, so this overload hands addFlag() only the step that
    // saves it.
    addFlag (commandId, flag, [this, &flag] { engine.settings.save (&flag); });
}

void SwitchCommands::addGeneralPreference (int commandId, Relaxed<bool>& flag)
{
    addFlag (commandId, flag, [this] { engine.settings.saveGlobalSettings(); });
}

void SwitchCommands::addFlag (int commandId, Relaxed<bool>& flag, std::function<void()> save)
{
    // The flag is held by reference but the save function by copy, as the argument is gone once
    // this method returns.
    const auto flip = [this, &flag, save]
    {
        // The order matters: a flag that was false becomes true, true is what gets saved, and the
        // face is then drawn from it.
        flag = ! flag;
        save();
        editor.refreshFace();
    };

    commands.add (commandId, flip);
}
} // namespace corvan
