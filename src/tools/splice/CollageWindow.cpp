/*
 * Sizes and places the collage window, fills it with a CollageComponent, and passes keys left
 * unhandled to the main editor.
 */
#include "tools/splice/CollageWindow.h"

#include "appearance/CommandIds.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"
#include "tools/splice/CollageComponent.h"

namespace corvan
{
namespace
{
constexpr int firstWidth = 1240, firstHeight = 680, minimumWidth = 820, minimumHeight = 460;
}

CollageWindow::CollageWindow (SpoolvaneDelayAudioProcessor& machine)
    : ToolWindow ({ .title = "Splice Bench - Collage", .buttons = allButtons, .alwaysOnTop = true }),
      processor (machine)
{
    const auto display = mainDisplayArea();

    setResizable (true, true);
    // The upper limits never drop below the lower ones, even on a display smaller than 820 by 460.
    limits.setSizeLimits (minimumWidth, minimumHeight, std::max (minimumWidth, display.getWidth()),
                          std::max (minimumHeight, display.getHeight()));
    placeAsLastTime (firstWidth, firstHeight);
    buildContent();

    onUnhandledKey = [this] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
}

void CollageWindow::buildContent()
{
    // The window owns its content, so calling this again from interfaceChanged deletes the
    // previous component.
    setContentOwned (new CollageComponent (processor.engine, processor.library.getLibraryFolder()), false);
}
} // namespace corvan
