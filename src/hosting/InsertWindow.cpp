/*
 * Wraps the insert slots in a tool window whose title names the bus and whose size is fixed by its
 * content.
 */
#include "hosting/InsertWindow.h"

#include "hosting/InsertSlots.h"

namespace corvan
{
namespace
{
juce::String titleOf (SlotTarget bus)
{
    return (bus.kind == SlotKind::masterInsert ? "Master Bus" : "Track " + juce::String (bus.index + 1)) + " Inserts";
}
} // namespace

InsertWindow::InsertWindow (SpoolvaneDelayAudioProcessor& processor, SlotTarget bus)
    : ToolWindow ({ .title = titleOf (bus), .keys = Keys::escapeClosesAndTabCycles, .alwaysOnTop = true })
{
    setContentOwned (new InsertSlots (processor, bus, getName()), true);
    // Equal lower and upper limits forbid resizing. They must follow setContentOwned, which gives
    // the window its content's size.
    limits.setSizeLimits (getWidth(), getHeight(), getWidth(), getHeight());
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
