#pragma once

#include "instruments/synths/SynthPatch.h"

namespace corvan
{
enum class StrumSound
{
    midiOnly = 0,
    harp = 1,
    guitar = 2,
    strings = 3,
    vibes = 4
};

/** nullptr for the one that makes no sound. */
const SynthPatch* patchOf (StrumSound) noexcept;
} // namespace corvan
