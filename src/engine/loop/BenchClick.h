#pragma once

#include "engine/Block.h"
#include "engine/sync/Tempo.h"

namespace corvan
{
enum class ClickStyle
{
    beat,
    countIn
};

/** One sample of a metronome click, some time after it was struck. */
float renderClickVoice (double seconds, bool accent, ClickStyle) noexcept;

/** A loop bench's metronome, which also counts a recording in. */
class BenchClick
{
public:
    bool isOn() const noexcept { return on; }

    /** Message thread. Switching on falls in with the project's beat; switching off ends a count-in. */
    void setOn (bool) noexcept;

    /** Message thread. Starts a bar at once, whatever the project's beat, and falls silent after so many clicks. */
    void startCountIn (int numClicks) noexcept;

    /** Message thread. The click either keeps sounding from here on, or only finishes what is left of the count. */
    void endCountIn (bool keepClicking) noexcept;

    /** Any thread. Jumps to the project's beat at the next block. */
    void realign() noexcept { realignRequest = true; }

    /** Audio thread. Adds to every output of the device. */
    void addTo (Block&, const Tempo&, bool lockedToReel) noexcept;

private:
    static constexpr int endless = -1;

    void align (double syncBeats, double beatSamples, int beatsPerBar, bool lockedToReel) noexcept;
    void countBeat() noexcept;

    std::atomic<bool> on { false }, countingIn { false }, restartRequest { false }, realignRequest { false };
    std::atomic<int> clicksLeft { endless };

    double phaseSamples = 0.0;
    int beat = 0;
    bool audible = true;
    ClickStyle style = ClickStyle::beat;
};
} // namespace corvan
