/*
 * Connects the tool keys to the engine, places them from a face plan and relights the ones whose
 * lamps show engine state. Presses go out through the handlers set in the constructor, and
 * follow() brings the state back, so those lamps show what the engine holds and not what was
 * pressed.
 */
#include "app/face/ToolRow.h"

namespace corvan
{
ToolRow::ToolRow (const FaceContext& context) : face (context)
{
    click.onClick = [this] { engine.metronome.setClickTrack (click.getToggleState()); };
    // The optional holds one box at a time: emplace() destroys an earlier call-out before it
    // builds the next.
    click.onRightClick = [this] { tempoCallOut.emplace (engine, click, *face.canvas.getParentComponent()); };
    soundOnSound.onClick = [this] { switchSoundOnSound (soundOnSound.getToggleState()); };
    punch.onClick = [this] { switchPunch (punch.getToggleState()); };
    clearDefects.onClick = [this] { engine.reel.clearAllDefects(); };

    loopClear.onClick = [this] { engine.loopPoints.clearLoop(); };
    loopIn.onClick = [this] { engine.loopPoints.setLoopInHere(); };
    loopOut.onClick = [this] { engine.loopPoints.setLoopOutHere(); };
    loopCut.onClick = [this] { engine.loopCut(); };
    loop.onClick = [this] { toggleLoop(); };
}

void ToolRow::switchSoundOnSound (bool on)
{
    // The attachment also clicks the key for a reel that is being loaded, and that reel's head gap has to stand.
    if (engine.locks.isSuspended())
        return;

    // Switching off while recording punches out but keeps the tracks armed. When nothing is
    // recording, it changes nothing here.
    if (on)
        parameters.headGapMs.set (0.0f);
    else if (engine.status.isRecording())
        engine.transport.punchOutKeepArmed();
}

void ToolRow::switchPunch (bool on)
{
    // Off clears both punch parameters. On sets auto-punch only if punch-in is not already on, and
    // opens the settings in either case.
    if (! on)
    {
        parameters.autoPunch.setOn (false);
        parameters.punchIn.setOn (false);
    }
    else if (! parameters.punchIn.isOn())
    {
        parameters.autoPunch.setOn (true);
    }

    face.commands.handleMainMenuResult (on ? command::punchSettings : command::closePunchSettings);
}

void ToolRow::toggleLoop()
{
    engine.loopPoints.toggleLoop();

    // Read after the toggle, so the head gap is zeroed when the loop has come on and left alone
    // when it has gone off.
    if (engine.status.loopActive)
        parameters.headGapMs.set (0.0f);
}

void ToolRow::layOut (const FacePlan& plan)
{
    const auto& places = plan.controls;

    clearDefects.setBounds (places.clearDefects);
    click.setBounds (places.click);
    monitor.setBounds (places.monitor);
    wave.setBounds (places.wave);
    wear.setBounds (places.wear);
    soundOnSound.setBounds (places.soundOnSound);
    punch.setBounds (places.punch);
    loopClear.setBounds (places.loopClear);
    loopIn.setBounds (places.loopIn);
    loopOut.setBounds (places.loopOut);
    loop.setBounds (places.loopToggle);
}

void ToolRow::follow()
{
    click.setLit (engine.reel.hasClickTrack());
    punch.setLit (parameters.isPunchMode());
    loop.setLit (engine.status.loopActive);
}
} // namespace corvan
