/*
 * Puts the waveforms of all tracks in a resizable window that stays on top and passes unused keys
 * to the main editor.
 */
#include "tools/overview/WaveformOverviewWindow.h"

#include "appearance/CommandIds.h"
#include "tools/overview/WaveformStackComponent.h"

namespace corvan
{
WaveformOverviewWindow::WaveformOverviewWindow (SpoolvaneDelayAudioProcessor& processor)
    : ToolWindow ({ .title = "All Track Waveforms",
                    .background = ToolColours::inForce().background,
                    .buttons = allButtons,
                    .alwaysOnTop = true })
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };

    limits.setMinimumSize (480, 240);
    // Read once, when the window is built, so the limit does not follow a later change of display.
    limits.setMaximumSize (mainDisplayArea().getWidth(), mainDisplayArea().getHeight());
    setResizable (true, true);
    placeAsLastTime (1100, 640);
    setContentOwned (new WaveformStackComponent (processor.engine), false);
}
} // namespace corvan
