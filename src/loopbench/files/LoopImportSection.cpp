/*
 * Maps places on the overview to samples of the decoded audio, and keeps the selection and the
 * view within the file. A press picks what is dragged, drags move it under the longest-loop limit,
 * and the release applies the shortest length. Zooming changes only the view and rebuilds the
 * columns drawn from it. copySection then cuts out the selection as a buffer of its own, leaving
 * the audio untouched.
 */
#include "loopbench/files/LoopImportSection.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double shortestSeconds = 0.05;
constexpr int shortestFrames = 64;
constexpr float edgeReach = 6.0f;
constexpr double zoomPerWheelStep = 1.3;

// At 48000 Hz this is 2400 samples; at 1000 Hz the 64-frame floor replaces 50. A shorter file
// limits it to its own length.
int shortestViewOf (double sampleRate, int fileLength)
{
    return std::min (std::max (shortestFrames, (int) (sampleRate * shortestSeconds)), fileLength);
}
} // namespace

// The initialisers lean on members declared before them, so the declaration order matters. They
// read audio, since decoded has been moved from. The view is at least one sample long, which keeps
// placeOf from dividing by zero.
LoopImportSection::LoopImportSection (juce::AudioBuffer<float> decoded, double rate, double capacitySeconds)
    : audio (std::move (decoded)),
      sampleRate (sampleRateOrFallback (rate)),
      longestLoop (std::max (1, (int) (sampleRate * capacitySeconds))),
      shortestSection (std::min (shortestViewOf (sampleRate, audio.getNumSamples()), longestLoop)),
      selection (0, std::min (longestLoop, audio.getNumSamples())),
      view (0.0, (double) std::max (1, audio.getNumSamples()))
{
    buildOverview();
}

// The result is not clamped: a sample out of view lands below 0 or beyond the width. With 1000 to
// 3000 in view and a width of 500, sample 1500 is at 125.
float LoopImportSection::placeOf (double sample, float width) const noexcept
{
    return (float) ((sample - view.getStart()) / view.getLength() * width);
}

int LoopImportSection::sampleAt (float x, float width) const noexcept
{
    const auto sample = view.getStart() + (double) x / std::max (width, 1.0f) * view.getLength();
    // The file length itself is allowed, because a selection's end is exclusive.
    return juce::jlimit (0, getFileLength(), (int) sample);
}

void LoopImportSection::press (float x, float width)
{
    // The reach is measured on the overview, not in samples, so edges are equally easy to grab at
    // any zoom. The start wins when both are near.
    if (std::abs (x - placeOf (selection.getStart(), width)) <= edgeReach)
        dragging = Drag::startEdge;
    else if (std::abs (x - placeOf (selection.getEnd(), width)) <= edgeReach)
        dragging = Drag::endEdge;
    else
    {
        const auto sample = sampleAt (x, width);
        selection = { sample, sample };
        dragging = Drag::newSelection;
    }
}

void LoopImportSection::drag (float x, float width)
{
    const auto sample = sampleAt (x, width);

    switch (dragging)
    {
        case Drag::startEdge:
            // Dragged edges stop one shortest section from the other edge: with 2400 and an end at
            // 10000, the start goes no further than 7600.
            selection.setStart (std::max (0, std::min (sample, selection.getEnd() - shortestSection)));
            break;
        case Drag::endEdge:
            selection.setEnd (std::min (getFileLength(), std::max (sample, selection.getStart() + shortestSection)));
            break;
        case Drag::newSelection: selection = selection.getUnionWith (sample); break;
        case Drag::none: return;
    }

    // The edge that is not dragged follows.
    if (selection.getLength() <= longestLoop)
        return;

    // With a limit of 100, pulling the end to 150 from a start of 0 gives 50 to 150. A new
    // selection counts as pulled by its end when the mouse is there.
    if (dragging == Drag::endEdge || (dragging == Drag::newSelection && sample == selection.getEnd()))
        selection.setStart (selection.getEnd() - longestLoop);
    else
        selection.setEnd (selection.getStart() + longestLoop);
}

bool LoopImportSection::release()
{
    const auto ended = std::exchange (dragging, Drag::none) != Drag::none;

    if (selection.getLength() < shortestSection)
    {
        // Grows forwards first, then backwards if the file ends too soon. With a shortest section
        // of 2400 in 48000 samples, a click at 47000 gives 45600 to 48000.
        selection.setEnd (std::min (getFileLength(), selection.getStart() + shortestSection));
        selection.setStart (std::max (0, selection.getEnd() - shortestSection));
    }

    return ended;
}

void LoopImportSection::zoom (float x, float width, float wheelDelta)
{
    const auto fileLength = (double) std::max (1, getFileLength());
    const auto shortestView = (double) std::max (1, shortestViewOf (sampleRate, getFileLength()));
    // The exponential makes equal steps in and out cancel. A delta of 0.5 scales the view by about
    // 0.52.
    const auto span =
        juce::jlimit (shortestView, fileLength, view.getLength() * std::exp (-zoomPerWheelStep * wheelDelta));

    const auto share = juce::jlimit (0.0, 1.0, (double) x / std::max (width, 1.0f));
    // The sample under the mouse keeps its share of the width. Halving a view of 0 to 10000 round
    // its middle gives 2500 to 7500; near the file's ends the clamp wins and the sample shifts.
    const auto anchor = view.getStart() + share * view.getLength();
    const auto start = juce::jlimit (0.0, fileLength - span, anchor - share * span);

    view = { start, start + span };
    buildOverview();
}

float LoopImportSection::meanAt (int sample) const noexcept
{
    const auto left = audio.getSample (0, sample);
    return isStereoFile() ? (left + audio.getSample (1, sample)) * 0.5f : left;
}

void LoopImportSection::buildOverview()
{
    const auto length = getFileLength();
    const auto perColumn = view.getLength() / numColumns;

    for (int column = 0; column < numColumns; ++column)
    {
        const auto from = (int) (view.getStart() + column * perColumn);
        // At least one sample per column, so a deep zoom leaves no gaps: with 300 samples in view,
        // five neighbouring columns show the same one.
        const auto to = std::min (length, std::max (from + 1, (int) (view.getStart() + (column + 1) * perColumn)));
        // Starting at zero makes each bar touch the centre line, even where the samples all lie on
        // one side of it.
        auto highest = 0.0f, lowest = 0.0f;

        for (auto sample = from; sample < to; ++sample)
        {
            const auto value = meanAt (sample);
            highest = std::max (highest, value);
            lowest = std::min (lowest, value);
        }

        maxima[(size_t) column] = highest;
        minima[(size_t) column] = lowest;
    }
}

juce::AudioBuffer<float> LoopImportSection::copySection (bool sumMono) const
{
    const auto length = std::max (1, std::min (longestLoop, selection.getLength()));
    // An empty selection at the very end of the file still yields its last sample, as the length
    // is at least 1.
    const auto start = std::min (selection.getStart(), getFileLength() - 1);
    const auto count = std::min (length, getFileLength() - start);
    const auto stereo = isStereoFile() && ! sumMono;

    juce::AudioBuffer<float> section (stereo ? 2 : 1, length);
    // A new AudioBuffer holds undefined samples, so whatever the copy does not fill must be
    // silenced first.
    section.clear();

    if (stereo || ! isStereoFile())
    {
        for (int channel = 0; channel < section.getNumChannels(); ++channel)
            section.copyFrom (channel, 0, audio, channel, start, count);
    }
    else
    {
        // Half of each side gives the mean, as in meanAt: 0.8 and 0.4 become 0.6, and two
        // full-scale sides do not exceed full scale.
        section.copyFrom (0, 0, audio.getReadPointer (0, start), count, 0.5f);
        section.addFrom (0, 0, audio, 1, start, count, 0.5f);
    }

    return section;
}
} // namespace corvan
