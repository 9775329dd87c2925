#pragma once

#include "appearance/looks/SmallLooks.h"
#include "console/strip/StripStyle.h"

namespace corvan
{
/** A track's name at the foot of its strip. One click opens it for typing. */
class ScribbleStrip : public juce::Label, private juce::KeyListener
{
public:
    ScribbleStrip();
    ~ScribbleStrip() override;

    /** Takes its look and its place. On the chassis the skin may move and enlarge it, and it leans a little. */
    void place (juce::Rectangle<int> stockBounds, const StripStyle&, int track);

    /** Leaves alone a name that is being typed. */
    void showName (const juce::String&);

    /** Tab or Shift+Tab was pressed while typing; the step is 1 or -1. */
    std::function<void (int step)> onTab;

private:
    void takeColours (const StripStyle&);
    void editorShown (juce::TextEditor*) override;

    using Label::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    const std::shared_ptr<SkinManager> skin = getSkinManager();
    SharpieLabelLook markerLook;
};
} // namespace corvan
