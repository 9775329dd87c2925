/*
 * Renders the metronome's click track onto the reel and reads it back as text, so that a wrong
 * position or pitch shows up directly in a failed comparison. Tempo, metre, subdivision and
 * counter zero are changed in turn on one fixture, and each expectation builds on the settings
 * left by the step before.
 */
#include "TransportBench.h"
#include "harness/Signals.h"

namespace corvan
{
namespace
{
struct ClickTrack : test::TransportBench
{
    /** The first clicks on the tape, as "start sample:pitch". */
    juce::String firstClicks (int count)
    {
        std::vector<float> tape (5 * (std::size_t) sampleRate);
        reel.getClickTrack()->getBuffer().read (0, tape);
        juce::StringArray clicks;

        for (std::size_t i = 0; i + clickLength < tape.size() && clicks.size() < count; ++i)
        {
            // Looks one sample ahead, so a click whose first sample is zero is still reported at
            // its true start.
            if (tape[i + 1] == 0.0f)
                continue;

            const auto click = std::span (tape).subspan (i, clickLength);
            const auto strength = [&] (int hz) { return test::amplitudeAt (click, hz, sampleRate); };
            // Names the click after whichever of the three pitches is strongest in it.
            clicks.add (juce::String (i) + ":" + juce::String (std::ranges::max ({ 600, 800, 1600 }, {}, strength)));
            // Skips the rest of this click, which would otherwise be found again.
            i += clickLength;
        }

        return clicks.joinIntoString (" ");
    }

    static constexpr std::size_t clickLength = 2400;
};

TEST_F (ClickTrack, FollowsTempoMetreSubdivisionAndTheCountersZero)
{
    metronome.setClickTrack (true);
    // At 120 beats a minute and 48000 samples a second a beat lasts 24000 samples, and a bar of
    // four 96000.
    EXPECT_EQ (firstClicks (5), "0:1600 24000:800 48000:800 72000:800 96000:1600");

    // The zero lies at 1.3 * 48000 = 62400, where the accent now falls; beats run backwards from
    // it to 14400.
    status.zeroOffsetSeconds = 1.3;
    metronome.renderClickTrack();
    EXPECT_EQ (firstClicks (4), "14400:800 38400:800 62400:1600 86400:800");

    status.zeroOffsetSeconds = 0.0;
    // The tempo counts quarters, so an eighth lasts 12000 samples and the 3/8 bar 36000.
    metronome.setProjectTempo (120.0, 3, 8);
    EXPECT_EQ (firstClicks (4), "0:1600 12000:800 24000:800 36000:1600");

    metronome.setSubdivision (ClickSubdivision::eighths);
    EXPECT_EQ (firstClicks (4), "0:1600 6000:600 12000:800 18000:600");

    metronome.toggleClickTrack();
    // With the click track switched off, a change of tempo must not bring it back.
    metronome.setProjectTempo (100.0, 4, 4);
    EXPECT_FALSE (reel.hasClickTrack());
}

TEST_F (ClickTrack, TempoIsHeldToItsLimitsWhetherSetOrRead)
{
    auto& tree = parameters.parameterTree.state;
    const auto held = [this] {
        return std::tuple { tempo.projectTempo.get(), tempo.meterNumerator.get(), tempo.meterDenominator.get() };
    };

    metronome.setProjectTempo (500.0, 0, 0);
    EXPECT_EQ (held(), std::tuple (300.0, 1, 1));
    EXPECT_EQ ((double) tree["PROJECT_BPM"], 300.0);

    // What cannot be used falls back to a default, not to the nearest limit: 120 for the tempo, 4
    // for the denominator. The valid 7 is kept.
    tree.setProperty ("PROJECT_BPM", std::nan (""), nullptr);
    tree.setProperty ("PROJECT_TS_NUM", 7, nullptr);
    tree.setProperty ("PROJECT_TS_DENOM", 2000000000, nullptr);
    tree.setProperty ("PROJECT_SUBDIV", 40, nullptr);
    metronome.readState();
    EXPECT_EQ (held(), std::tuple (120.0, 7, 4));
    EXPECT_EQ (metronome.getSubdivision(), ClickSubdivision::none);
}
} // namespace
} // namespace corvan
