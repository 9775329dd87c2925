#pragma once

#include "app/commands/CommandFamily.h"
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
/** Opens the tool windows that exist at most once. They are closed when this goes. */
class WindowCommands : public CommandFamily
{
public:
    explicit WindowCommands (const CommandContext&);
    ~WindowCommands();

private:
    /** What the command does when its window is open already. */
    enum class Again
    {
        raises,
        toggles
    };

    /** `open` makes the window with `openToolWindow`; `beforeShowing` runs on every command, before either. */
    void addWindow (int commandId, Again, std::function<ToolWindow*()> open, std::function<void()> beforeShowing = {});

    std::map<int, juce::Component::SafePointer<ToolWindow>> toolWindowSlots;
};
} // namespace corvan
