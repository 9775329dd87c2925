#pragma once

#include "engine/Limits.h"

namespace corvan
{
/** What a track records or a loop bench listens to, decoded from the number that reels store for it. */
struct Source
{
    enum class Kind
    {
        none,
        hardware,
        instrument,
        track,
        auxReturn,
        loopBench,
        instrumentOutput,
        mainOutput,
        trackForBench
    };

    Kind kind = Kind::none;

    /** Which input, rack slot, track, aux return or bench, from 0; the primary bench is 0. */
    int unit = 0;

    /** Which of the unit's channels: 0 left, 1 right. A bench gives both summed on any above. */
    int channel = 0;

    static constexpr int noneCode = -1;

    /** A number outside every range is Kind::none. */
    static constexpr Source fromCode (int code) noexcept
    {
        for (const auto& range : ranges)
            if (code >= range.first && code < range.first + range.units * range.channels)
                return { range.kind, (code - range.first) / range.channels, (code - range.first) % range.channels };

        return {};
    }

    constexpr int toCode() const noexcept
    {
        for (const auto& range : ranges)
            if (range.kind == kind)
                return range.first + unit * range.channels + channel;

        return noneCode;
    }

    bool operator== (const Source&) const = default;

private:
    struct Range
    {
        Kind kind;
        int first, units, channels;
    };

    static constexpr Range ranges[] = {
        { Kind::hardware, 0, maxDeviceChannels, 1 },
        { Kind::instrument, 100, maxInstrumentSlots, 2 },
        { Kind::track, 200, maxTracks, 1 },
        { Kind::auxReturn, 300, numAuxReturns, 2 },
        { Kind::loopBench, 400, maxLoopBenches, 10 },
        { Kind::instrumentOutput, 500, maxInstrumentSlots, maxOutputsPerInstrument },
        { Kind::mainOutput, 700, 1, 1 },
        { Kind::trackForBench, 720, maxTracks, 1 },
    };
};
} // namespace corvan
