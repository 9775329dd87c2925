#pragma once

namespace corvan
{
enum class SlotKind
{
    instrument,
    inputInsert,
    trackInsert,
    auxReturn,
    masterInsert
};

/** Where a device is to go. */
struct SlotTarget
{
    SlotKind kind = SlotKind::instrument;

    /** From 0: the instrument slot to replace (any other number appends), an insert's track, or the aux return. */
    int index = -1;
};
} // namespace corvan
