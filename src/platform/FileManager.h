#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** Opens the folder in the desktop's file manager, if it exists. Use this, not `File::revealToUser`, which hands the
    path to a shell that runs whatever commands are in it.
*/
void showFolder (const juce::File&);

/** The path as a "file://" address in which no character means anything to a shell. */
juce::String fileAddressOf (const juce::File&);
} // namespace corvan
