/*
 * Maps command ids to actions by a search through rows of id ranges, where a single command is a
 * range of one.
 */
#include "app/commands/CommandTable.h"

namespace corvan
{
void CommandTable::add (int commandId, std::function<void()> action)
{
    addRow ({ { commandId, 1 }, [action] (int, int) { action(); } });
}

void CommandTable::addWithArgument (int commandId, std::function<void (int)> action)
{
    addRow ({ { commandId, 1 }, [action] (int, int argument) { action (argument); } });
}

void CommandTable::addRange (command::Range ids, std::function<void (int)> action)
{
    addRow ({ ids, [action] (int index, int) { action (index); } });
}

void CommandTable::run (int commandId, int argument) const
{
    // The action gets its offset within the range: id 12 in a range from 10 gives index 2.
    for (const auto& row : rows)
        if (row.ids.contains (commandId))
            return row.action (commandId - row.ids.first, argument);
}

void CommandTable::addRow (Row added)
{
    // Two ranges overlap exactly when one contains the other's first id.
    for ([[maybe_unused]] const auto& row : rows)
        jassert (! row.ids.contains (added.ids.first) && ! added.ids.contains (row.ids.first));

    rows.push_back (std::move (added));
}
} // namespace corvan
