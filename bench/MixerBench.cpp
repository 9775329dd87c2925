#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "console/mixer/MixerContent.h"

#include "OnScreen.h"

namespace corvan::bench
{
namespace
{
/** A tone whose level swings slowly between silence and full, at a pace of the track's own. */
std::vector<float> swellingTone (int track, double seconds, double rate)
{
    std::vector<float> samples ((std::size_t) (seconds * rate));
    const auto hz = 150.0 + 40.0 * track, swellHz = 0.3 + 0.1 * (track % 7);

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto t = (double) i / rate;
        const auto swell = 0.5 + 0.5 * std::sin (juce::MathConstants<double>::twoPi * swellHz * t);
        samples[i] = (float) (0.9 * swell * std::sin (juce::MathConstants<double>::twoPi * hz * t));
    }

    return samples;
}

/** What the message thread spends, as a share of one core, on a mixer of 24 strips whose meters all move: the
    strips' ticks and their painting in a real window. Argument 0: skinned, scrolling; 1: skinned, all in view;
    2: the minimal interface. Run it with a display, as `scripts/with-desktop build/bin/corvan_bench`.
*/
void fullMixer24 (benchmark::State& state)
{
    constexpr double rate = 48000.0, tapeSeconds = 60.0;
    const auto style = state.range (0);

    if (! hasDisplay (state))
        return;

    CustomLookAndFeel skinned;
    ModernLookAndFeel minimal;
    const DefaultLook look (style == 2 ? static_cast<juce::LookAndFeel&> (minimal) : skinned);
    test::Machine machine (rate);

    if (! machine.engine.reel.replaceTape (maxTracks, rate, Reel::lengthSamplesFor (tapeSeconds, rate)))
        return state.SkipWithError ("There is no memory for the tape.");

    for (int track = 0; track < maxTracks; ++track)
        machine.putOnTape (track, swellingTone (track, tapeSeconds, rate));

    machine.rollFrom (0.0);

    MixerContent mixer (machine.processor, { .scrollMode = style == 0 });
    mixer.setSize (1800, 1000);
    mixer.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    mixer.setVisible (true);

    const Player player (machine);
    timeMessageThread (state);
}
} // namespace

BENCHMARK (fullMixer24)->Arg (0)->Arg (1)->Arg (2)->Iterations (5)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace corvan::bench
