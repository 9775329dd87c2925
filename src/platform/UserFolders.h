#pragma once

#include <juce_core/juce_core.h>

/** Where the user's files live. Each is looked up afresh, from any thread but the audio thread. Only the temporary
    folder is created by asking for it.
*/
namespace corvan
{
juce::File settingsFolder();

/** The reel library, unless the user has moved it. */
juce::File defaultLibraryFolder();

juce::File desktopFolder();
juce::File musicFolder();

/** This run's own folder, which only the user can enter. It goes, with all it holds, when the program ends. */
juce::File temporaryFolder();
} // namespace corvan
