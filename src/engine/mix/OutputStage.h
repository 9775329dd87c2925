#pragma once

#include "engine/Block.h"
#include "engine/Routing.h"

namespace corvan
{
/** The way from the mix bus to the device. */
class OutputStage
{
public:
    explicit OutputStage (const Routing&);

    /** Any thread: when the device starts, and when a reel is opened. */
    void restartFadeIn() noexcept { fadeLevel = 0.0f; }

    /** Audio thread. Brings the mix bus and the direct outputs up over the first quarter of a second. */
    void fadeIn (Block&) noexcept;

    /** Any thread. Whether the fade has ended, after which fadeIn() changes nothing. */
    bool hasFadedIn() const noexcept { return fadeLevel >= 1.0f; }

    /** Audio thread. Adds the click to the mix and the mix to the master pair, and keeps `buses.mainOutput`. */
    void send (Block&) noexcept;

private:
    const Routing& routing;
    Relaxed<float> fadeLevel;
};

/** Turns what is not a finite number into silence, and holds the rest to the ceiling. */
void sanitiseBuffer (juce::AudioBuffer<float>&, int numSamples, float ceiling = 1.0f) noexcept;
} // namespace corvan
