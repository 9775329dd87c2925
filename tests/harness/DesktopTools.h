#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan::test
{
/** Runs a tool of the test's desktop, such as xdotool, to its end, and returns what it printed. */
juce::String runTool (const juce::String& name, const juce::StringArray& arguments);

/** The ids of the program's windows on the desktop, from the bottom of the stack to the top. */
juce::StringArray stackedWindows();

/** The id by which the desktop's tools know the window. */
juce::String idOfWindow (const juce::Component& window);

/** Brings the window to the front until it is the active one; false if it never is. The tests share one display, so
    another test's new window may take the focus at any moment, and the window then asks for it again.
*/
[[nodiscard]] bool bringToFront (juce::TopLevelWindow& window);
} // namespace corvan::test
