#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** The manual, the feedback mail and the notice about the old mix bus. */
class HelpCommands : public CommandFamily
{
public:
    explicit HelpCommands (const CommandContext&);

private:
    void openManual() const;
    void composeFeedbackMail() const;
};
} // namespace corvan
