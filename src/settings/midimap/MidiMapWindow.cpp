/*
 * Wraps the map's content in a resizable window that stays on top and hands the keys it doesn't
 * use to the main editor.
 */
#include "settings/midimap/MidiMapWindow.h"

#include "appearance/CommandIds.h"
#include "settings/midimap/MidiMapContent.h"

namespace corvan
{
MidiMapWindow::MidiMapWindow (SpoolvaneDelayAudioProcessor& processor)
    : ToolWindow (
        { .title = "MIDI Map", .background = juce::Colour (0xff121416), .buttons = allButtons, .alwaysOnTop = true })
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };

    limits.setSizeLimits (560, 340, 1600, 1200);
    setResizable (true, false);
    placeAsLastTime (780, 560);
    // The window owns the content and deletes it; false keeps the window's size.
    setContentOwned (new MidiMapContent (processor.engine), false);
}
} // namespace corvan
