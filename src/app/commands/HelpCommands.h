#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** The information panels, the manual, the feedback mail and the notice about the old mix bus. */
class HelpCommands : public CommandFamily
{
public:
    explicit HelpCommands (const CommandContext&);

private:
    /** The panel's constructor takes the arguments, and then its close action. */
    template <typename Type, typename... Arguments>
    void showPanel (Panel which, const Arguments&... arguments)
    {
        panels.show (which, std::make_unique<Type> (arguments..., panels.closerOf (which)));
    }

    void openManual() const;
    void composeFeedbackMail() const;
};
} // namespace corvan
