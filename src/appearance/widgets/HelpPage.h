#pragma once

#include "appearance/Fonts.h"
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
struct HelpTextStyle
{
    juce::Font font;
    juce::Colour colour;
};

struct HelpPageStyle
{
    juce::Colour background { 0xff17191b };
    HelpTextStyle title { boldFont (22.0f), juce::Colours::white };
    HelpTextStyle heading { boldFont (13.0f), juce::Colour (0xff8fd6c4) };
    HelpTextStyle entryName { boldFont (14.0f), juce::Colours::white };
    HelpTextStyle body { plainFont (14.0f), juce::Colour (0xffb9c0c4) };
    HelpTextStyle note { plainFont (14.0f), juce::Colour (0xffe8a33f) };
};

/** A read-only page of styled text, written from the top down. */
class HelpPage : public juce::TextEditor
{
public:
    explicit HelpPage (HelpPageStyle = {});

    /** Adds the text as it is, with no line break of its own. */
    void appendHelpText (const juce::String&, const HelpTextStyle&);

    /** In capitals, after an empty line. */
    void appendHelpHeading (const juce::String&);
    void appendHelpEntry (const juce::String& name, const juce::String& description);
    void appendHelpParagraph (const juce::String&);

    const HelpPageStyle style;
};

/** Keep it in a `ToolWindowSlot`, so that a second request raises the open page. */
class HelpWindow : public ToolWindow
{
public:
    HelpWindow (const juce::String& title, const std::function<void (HelpPage&)>& write, const HelpPageStyle& = {},
                int width = 720, int height = 660);
};
} // namespace corvan
