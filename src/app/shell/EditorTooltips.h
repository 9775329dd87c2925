#pragma once

#include "engine/Parameter.h"
#include "support/SharedTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The tips of the controls in a window. The framework's tooltip window watches the pointer on timers of its own
    however still it lies, so it is made when the pointer moves over the window and goes once the pointer has rested
    a while with no tip showing. Message thread.
*/
class EditorTooltips final : private juce::MouseListener
{
public:
    EditorTooltips (juce::Component& editor, const Parameter& showTips, int delayMs);
    ~EditorTooltips() override;

private:
    /** The framework's own pays no heed to being disabled. */
    struct Window final : juce::TooltipWindow
    {
        Window (juce::Component& editor, const Parameter& wanted, int delayMs);
        juce::String getTipFor (juce::Component&) override;

        const Parameter& showTips;
    };

    void mouseEnter (const juce::MouseEvent&) override { wake(); }
    void mouseMove (const juce::MouseEvent&) override { wake(); }

    void wake();
    void sleepIfIdle();

    juce::Component& editor;
    const Parameter& showTips;
    const int delayMs;
    std::unique_ptr<Window> window;
    juce::uint32 lastMoveMs = 0;
    SharedTimer idleCheck { [this] { sleepIfIdle(); } };
};
} // namespace corvan
