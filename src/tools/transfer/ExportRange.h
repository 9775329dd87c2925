#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** The stretch of a reel to export, in seconds of tape. It is kept in the reel's state. Message thread. */
class ExportRange
{
public:
    /** Takes the stored range, repaired where it has to be. An end that was left near the suggested one follows that. */
    explicit ExportRange (Engine&);

    juce::Range<double> get() const noexcept { return { start, end }; }
    double getReelSeconds() const noexcept { return reelSeconds; }

    /** Each pushes the other end ahead of it. */
    void setStart (double seconds) noexcept;
    void setEnd (double seconds) noexcept;

    void save() const;

    /** Tells why the range ends where it does. */
    juce::String describeEnd() const;

private:
    double onReel (double seconds) const noexcept;

    juce::ValueTree& state;
    const double lastAudioSeconds, reelSeconds, suggestedEnd;
    double start = 0.0, end = 0.0;
};
} // namespace corvan
