#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the instrument editors paint under their controls, in the look in force: the panel, the title and the titled
    sections.
*/
namespace corvan
{
struct EditorSection
{
    juce::String title;
    juce::Rectangle<int> area;

    /** A groove across the section, so far below its top and in from its sides; none at 0. */
    int dividerY = 0, dividerInset = 20, dividerThickness = 1;

    /** A small title in the top left corner, for a section whose controls come close to its top. */
    bool titleAtLeft = false;
};

/** The skinned look stretches the skin's panel over the area; below it lies the keyboard, which paints itself. */
void paintEditorPanel (juce::Graphics&, const juce::Image& skinPanel, juce::Rectangle<int> panelArea);

/** The title centred in the area, and the rule under it when asked for. */
void paintEditorTitle (juce::Graphics&, const juce::String& title, juce::Rectangle<int> area, bool withRule);

void paintEditorSection (juce::Graphics&, const EditorSection&);
} // namespace corvan
