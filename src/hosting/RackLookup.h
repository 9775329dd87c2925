#pragma once

#include "engine/rack/Rack.h"

/** Menus and dialogs are answered later, so they keep an entry and not its place, and look that up when they act. */
namespace corvan
{
/** Past the end of the list when the entry is not in it. */
template <typename List, typename Entry>
int indexIn (const List& list, const std::shared_ptr<Entry>& entry)
{
    return (int) (std::find (list.begin(), list.end(), entry) - list.begin());
}

/** False from the moment an entry leaves, although it lives on until a later message. */
inline bool isInRack (const Rack& rack, const std::shared_ptr<RackEntry>& entry)
{
    const auto isIn = [&entry] (const auto& list) { return indexIn (list, entry) < (int) list.size(); };
    return isIn (rack.instruments.instrumentSlots) || isIn (rack.effects.getAllEntries());
}
} // namespace corvan
