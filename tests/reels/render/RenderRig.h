/*
 * Gives the render tests a quiet machine, output paths in a scratch folder and measurements on the
 * files they write. Tests derive from it, render to target or into folder, then read the result
 * back through audioOf. The noise is off because some tests demand exact silence.
 */
#pragma once

#include "harness/Machine.h"
#include "harness/ScratchHome.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** A machine with ideal tape that does not even hiss, and ways to look at the files that come out of it. */
struct RenderRig : testing::Test, Machine
{
    static constexpr double rate = 48000.0;

    RenderRig()
    {
        makeTapeIdeal();
        parameters.noise.set (0.0f);
    }

    static juce::AudioBuffer<float> audioOf (const juce::File& file) { return readAudioFile (file).value().samples; }

    static double levelAt (Samples samples, double hz) { return amplitudeAt (samples, hz, rate); }

    /** The first sample that is clearly not silent. */
    static int onsetOf (Samples samples)
    {
        // Returns the size if nothing exceeds 0.02. A sine starts at zero, so the onset lags
        // slightly: 1000 Hz at amplitude 0.1 passes the threshold at sample 2, where it is 0.026.
        return (int) (std::ranges::find_if (samples, [] (float x) { return std::abs (x) > 0.02f; }) - samples.begin());
    }

    static double largestDifference (Samples first, Samples second)
    {
        EXPECT_EQ (first.size(), second.size());
        auto largest = 0.0f;

        for (std::size_t i = 0; i < std::min (first.size(), second.size()); ++i)
            largest = std::max (largest, std::abs (first[i] - second[i]));

        return largest;
    }

    /** Hidden files too. */
    static juce::StringArray namesIn (const juce::File& folder)
    {
        juce::StringArray names;

        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (file.getFileName());

        // The order in which a folder lists its files is not fixed; sorting lets callers compare
        // whole lists.
        names.sort (false);
        return names;
    }

    static juce::File withOldContents (const juce::File& file)
    {
        EXPECT_TRUE (writeFile (file, "old", 3));
        return file;
    }

    static bool hasOldContents (const juce::File& file) { return file.loadFileAsString() == "old"; }

    static bool cancel (double) { return false; }

    // Must stay ahead of target, whose initialiser uses it.
    const juce::File folder = scratchFile ("out");
    const juce::File target = folder.getChildFile ("mix.wav");
};
} // namespace corvan::test
