#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The window above an effect's controls that shows what it is doing. */
class EffectDisplay : public juce::Component
{
public:
    /** Looks at the effect, and repaints if there is something new to show. */
    virtual void follow() = 0;
};
} // namespace corvan
