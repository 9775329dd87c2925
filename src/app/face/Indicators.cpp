/*
 * Derives the counter's text, the transport lamps and the clip lamp's timeout from values passed
 * in on each tick. The movement that TapeCounter reports is one of the causes TransportLamps
 * weighs. TapeCounter and ClipHold remember their previous tick, so each needs to be called
 * regularly on one lasting object.
 */
#include "app/face/Indicators.h"

#include "console/controls/ConsoleClock.h"

namespace corvan
{
namespace
{
constexpr double slowestWindSeconds = 0.5, shortestLeapSeconds = 100.0;
constexpr juce::uint32 momentaryHoldMs = 100, longHoldMs = 3000;
} // namespace

TapeCounter::Movement TapeCounter::advanceTo (double seconds) noexcept
{
    // On the first call there is no earlier position, so the move counts as 0.
    const auto moved = seconds - std::exchange (previousSeconds, seconds).value_or (seconds);

    // From 10.0 to 12.0 is a wind forward; 10.0 to 10.3 is too slow, and 10.0 to 200.0 is a leap.
    if (std::abs (moved) <= slowestWindSeconds || std::abs (moved) > shortestLeapSeconds)
        return Movement::none;

    return moved > 0.0 ? Movement::forward : Movement::back;
}

juce::String TapeCounter::textFor (double seconds)
{
    const auto whole = (int) std::abs (seconds);
    return (seconds < 0.0 ? "-" : "") + juce::String::formatted ("%02d:%02d", whole / 60, whole % 60);
}

int TapeCounter::readingOf (double seconds) noexcept
{
    const auto whole = (int) std::abs (seconds);
    // The offset of one keeps -0.4, shown as "-00:00", at -1, apart from the 0 of "00:00".
    return seconds < 0.0 ? -1 - whole : whole;
}

TransportLamps TransportLamps::at (juce::uint32 nowMs, const Cause& cause) noexcept
{
    const auto recording = cause.state == TransportState::record;
    const auto playing = cause.state == TransportState::play;

    TransportLamps lamps;
    lamps.rewind = cause.state == TransportState::rewind || cause.movement == TapeCounter::Movement::back;
    lamps.fastForward = cause.state == TransportState::fastForward || cause.movement == TapeCounter::Movement::forward;
    lamps.stop = cause.state == TransportState::stop && ! lamps.rewind && ! lamps.fastForward;
    lamps.play = playing || recording;

    // Recording with an armed track lights the lamp steadily; without one it blinks. Being ready
    // to record blinks when stopped, or in play with auto punch.
    const auto waiting = recording || (cause.recordReady && (lamps.stop || (playing && cause.autoPunch)));
    lamps.record = (recording && cause.anyTrackArmed) || (waiting && isBlinkLit (nowMs));
    return lamps;
}

void ClipHold::expire (MasterMeters& meters, ClipHoldMode mode, juce::uint32 nowMs) noexcept
{
    // The empty optional differs from any count, so the first call starts the hold even at zero
    // clips.
    if (const unsigned clips = meters.clipEventCount; std::exchange (clipsSeen, clips) != clips)
        seenAtMs = nowMs;

    const auto holdMs = mode == ClipHoldMode::momentary ? momentaryHoldMs : longHoldMs;

    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps round.
    if (mode != ClipHoldMode::untilCleared && meters.clipLit && nowMs - seenAtMs >= holdMs)
        meters.clipLit = false;
}
} // namespace corvan
