/*
 * Puts the locator list in a resizable window that stays on top and passes keys it has not used to
 * the main editor. The processor must outlive it, as the key handler and the content refer to it.
 */
#include "tools/locators/LocatorsWindow.h"

#include "appearance/CommandIds.h"
#include "tools/locators/LocatorsContent.h"

namespace corvan
{
LocatorsWindow::LocatorsWindow (SpoolvaneDelayAudioProcessor& processor)
    : ToolWindow ({ .title = "Locators",
                    .background = ToolColours::inForce().background,
                    .buttons = allButtons,
                    .alwaysOnTop = true })
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };

    limits.setSizeLimits (400, 300, 900, 1200);
    setResizable (true, false);
    placeAsLastTime (520, 480);
    setContentOwned (new LocatorsContent (processor.engine), false);
}
} // namespace corvan
