#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** The stretch of a decoded file that becomes a bench's loop, picked on an overview of the part of the file in view.
    Message thread.

    Places across the overview run from 0 to its width.
*/
class LoopImportSection
{
public:
    static constexpr int numColumns = 1500;

    /** The audio has one channel or two, at the bench's rate. */
    LoopImportSection (juce::AudioBuffer<float> audio, double sampleRate, double capacitySeconds);

    bool isStereoFile() const noexcept { return audio.getNumChannels() > 1; }
    int getFileLength() const noexcept { return audio.getNumSamples(); }
    int getLongestLoop() const noexcept { return longestLoop; }
    double getSampleRate() const noexcept { return sampleRate; }

    juce::Range<int> getSelection() const noexcept { return selection; }
    juce::Range<double> getView() const noexcept { return view; }

    /** Near an edge it takes that edge; elsewhere a new selection starts there. */
    void press (float x, float width);
    void drag (float x, float width);

    /** True when a drag ended. A selection shorter than the shortest section grows to it. */
    bool release();

    /** Zooms round the sample under the mouse, down to the shortest section and out to the whole file. */
    void zoom (float x, float width, float wheelDelta);

    /** Of the mean of both sides, over the view. */
    const std::array<float, numColumns>& getColumnMaxima() const noexcept { return maxima; }
    const std::array<float, numColumns>& getColumnMinima() const noexcept { return minima; }

    /** The selection, as long as a loop can be: both sides, or one channel that holds their mean when summed. */
    juce::AudioBuffer<float> copySection (bool sumMono) const;

    float placeOf (double sample, float width) const noexcept;

private:
    enum class Drag
    {
        none,
        startEdge,
        endEdge,
        newSelection
    };

    int sampleAt (float x, float width) const noexcept;
    float meanAt (int sample) const noexcept;
    void buildOverview();

    const juce::AudioBuffer<float> audio;
    const double sampleRate;
    const int longestLoop, shortestSection;
    juce::Range<int> selection;
    juce::Range<double> view;
    Drag dragging = Drag::none;
    std::array<float, numColumns> maxima {}, minima {};
};
} // namespace corvan
