#pragma once

#include "appearance/CommandIds.h"

namespace corvan
{
/** What each command id does. Whoever adds a command outlives the last `run`. */
class CommandTable
{
public:
    void add (int commandId, std::function<void()> action);
    void addWithArgument (int commandId, std::function<void (int argument)> action);
    void addRange (command::Range, std::function<void (int index)> action);

    /** Does nothing for an id that was never added. */
    void run (int commandId, int argument = -1) const;

private:
    struct Row
    {
        command::Range ids;
        std::function<void (int index, int argument)> action;
    };

    void addRow (Row);

    std::vector<Row> rows;
};
} // namespace corvan
