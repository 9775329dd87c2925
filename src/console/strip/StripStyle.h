#pragma once

#include "appearance/geometry/ConsoleGeometry.h"
#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
/** Where a strip stands. */
enum class StripForm
{
    console,
    wideConsole,
    mixer,

    /** The mixer of the skinned interface, whether its controls are classic or simplified. */
    benchMixer
};

/** All that decides how a strip is laid out and drawn, apart from the colours of the skin and the theme. */
struct StripStyle
{
    StripForm form = StripForm::console;

    /** The look that draws the strip's controls, if that is a flat one. */
    const ModernLookAndFeel* flat = nullptr;

    float textScale = 1.0f;
    bool lowCpu = false, needleMeters = true;

    bool isOnBench() const noexcept { return form == StripForm::benchMixer; }
    bool isInMixer() const noexcept { return form == StripForm::mixer || isOnBench(); }

    /** The strip lies on the picture of the chassis, which has its panel, meter face and fader slot. */
    bool isOnChassis() const noexcept { return flat == nullptr && ! isOnBench(); }

    const geometry::StripMetrics& metrics() const noexcept
    {
        using namespace geometry;

        if (flat == nullptr)
            return isOnBench() ? skinnedMixerStrip : skinnedStrip;

        if (isInMixer())
            return isOnBench() ? simplifiedMixerStrip : minimalMixerStrip;

        return form == StripForm::wideConsole ? wideStrip : minimalStrip;
    }

    bool operator== (const StripStyle&) const = default;
};
} // namespace corvan
