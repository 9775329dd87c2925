/*
 * Runs the benchmarks that the command line selects, and returns 1 without running any if an
 * argument is not recognised.
 */
#include "harness/ScratchHome.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    // Declared before JUCE's initialiser, so it is destroyed after JUCE has shut down.
    const corvan::test::ScratchHome home;
    const juce::ScopedJuceInitialiser_GUI messageThread;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
