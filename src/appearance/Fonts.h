#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The one way to a font. The framework answers a name it does not know with a regular sans, whatever was asked for,
    so a typeface that the machine lacks is replaced here by an installed one of the same kind and about the same size.
*/
juce::Font fontNamed (const juce::String& typeface, float height, int style = juce::Font::plain);

/** The program's ordinary sans-serif lettering. */
juce::Font plainFont (float height);
juce::Font boldFont (float height);

/** "Courier New": counters and displays. */
juce::Font monoFont (float height, int style = juce::Font::bold);

/** "Impact": heavy, narrow lettering. */
juce::Font makeImpactFont (float height);

/** Bold hand lettering, as of a marker pen. */
juce::Font markerFont (float height);

/** Every typeface on this machine, sorted; read once. */
const juce::StringArray& installedTypefaces();
bool isTypefaceInstalled (const juce::String& typeface);
} // namespace corvan
