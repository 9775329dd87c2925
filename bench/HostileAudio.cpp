#include "harness/HostileAudio.h"
#include "harness/ScratchHome.h"
#include "support/AudioFiles.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
namespace
{
const std::vector<test::HostileAudioFile>& hostileFiles()
{
    static const auto files = test::hostileAudioFiles();
    return files;
}

/** From the name of a file of a second of sound and metadata that claims far more, to its sound or its refusal. */
void readHostileAudio (benchmark::State& state)
{
    const auto& [kind, extension, bytes, holdsTone] = hostileFiles()[(std::size_t) state.range (0)];
    const auto file = test::scratchFile (juce::String ("hostile") + extension);

    if (! file.replaceWithData (bytes.getData(), bytes.getSize()))
        return state.SkipWithError ("The file could not be written.");

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto clip = readAudioFile (file);

        if (holdsTone && ! clip)
            return state.SkipWithError ("Its sound was refused.");

        benchmark::DoNotOptimize (clip);
    }

    state.SetLabel (kind);
}

void everyKind (benchmark::internal::Benchmark* benchmark)
{
    for (std::size_t kind = 0; kind < hostileFiles().size(); ++kind)
        benchmark->Arg ((int) kind);
}
} // namespace

BENCHMARK (readHostileAudio)->Apply (everyKind)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
} // namespace corvan::bench
