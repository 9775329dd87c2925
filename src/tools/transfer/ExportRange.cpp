/*
 * Holds a start and an end in seconds, keeps both on the reel, and stores them as three properties
 * of the parameter state. The constructor works out the reel's length and a suggested end, then
 * restores the stored values against those. What the setters change stays in the object until
 * save() writes it.
 */
#include "tools/transfer/ExportRange.h"

namespace corvan
{
namespace
{
constexpr auto startProperty = "BounceStart", endProperty = "BounceEnd", followsProperty = "BounceFollowsEnd";
constexpr double shortestRangeSeconds = 0.1, shortestProposalSeconds = 5.0, effectTailSeconds = 8.0;

/** An end that lies no more than this before the suggested one goes on following it. */
constexpr double followsWithinSeconds = 1.0;

double tailSecondsOf (const Engine& engine)
{
    return engine.rack.effects.isAnyEffectActive (engine.reel.getNumTracks()) ? effectTailSeconds : 0.0;
}
} // namespace

ExportRange::ExportRange (Engine& engine)
    : state (engine.parameters.parameterTree.state),
      lastAudioSeconds (
          std::max (shortestProposalSeconds, engine.reel.getLongestExtent() / engine.reel.getSampleRate())),
      reelSeconds (std::max (lastAudioSeconds, engine.reel.getLengthSeconds())),
      suggestedEnd (std::min (lastAudioSeconds + tailSecondsOf (engine), reelSeconds))
{
    const bool followsEnd = state.getProperty (followsProperty, true);
    start = onReel (state.getProperty (startProperty, 0.0));
    end = followsEnd ? suggestedEnd : onReel (state.getProperty (endProperty, suggestedEnd));

    // A stored start of 30 s is stranded once the suggested end is 20 s, so the whole range is
    // reset.
    if (start >= end)
    {
        start = 0.0;
        end = suggestedEnd;
    }
}

double ExportRange::onReel (double seconds) const noexcept
{
    // NaN is caught first because std::clamp() would let it through.
    return std::isnan (seconds) ? 0.0 : std::clamp (seconds, 0.0, reelSeconds);
}

void ExportRange::setStart (double seconds) noexcept
{
    start = onReel (seconds);
    // Moving the start of 10 to 20 s up to 25 s takes the end to 25.1 s.
    end = onReel (std::max (end, start + shortestRangeSeconds));
}

void ExportRange::setEnd (double seconds) noexcept
{
    end = onReel (seconds);
    start = onReel (std::min (start, end - shortestRangeSeconds));
}

void ExportRange::save() const
{
    state.setProperty (startProperty, start, nullptr);
    state.setProperty (endProperty, end, nullptr);
    // With 50 s suggested, an end at 49.5 s is stored as following, and the constructor then
    // ignores the stored number.
    state.setProperty (followsProperty, end >= suggestedEnd - followsWithinSeconds, nullptr);
}

juce::String ExportRange::describeEnd() const
{
    if (std::abs (end - suggestedEnd) > 0.05)
        return "Custom end - stops where you set it.";

    const auto extraSeconds = std::lround (suggestedEnd - lastAudioSeconds);

    if (extraSeconds < 1)
        return "Ends at your last recorded audio.";

    return "Ends " + juce::String (extraSeconds) + "s past your audio, to catch reverb and echo tails.";
}
} // namespace corvan
