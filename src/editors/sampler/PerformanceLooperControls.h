#pragma once

#include "editors/sampler/SamplerLooks.h"
#include "editors/sampler/TapTempo.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The sampler's looper row: REC, PLAY, CLICK, CLR, its length and snapping, DAW SYNC and the tempo with TAP. Each
    key raises a request or sets an option of the sampler's looper, which the next audio block serves; `follow` shows
    what the looper is doing. Message thread.
*/
class PerformanceLooperControls
{
public:
    PerformanceLooperControls (juce::Component& owner, SpoolvaneDelayAudioProcessor&,
                               std::function<PadSamplerEngine*()> findSampler);
    ~PerformanceLooperControls();

    /** What the keys read, for each value of the looper's snapping. */
    static juce::String quantiseText (int divisions);

    /** The snapping that follows it when Q is pressed: 1/16, 1/8, 1/4, off, and round again. */
    static int nextQuantise (int divisions);

    /** For a tap of TAP at that time of the millisecond counter. */
    void tap (juce::uint32 nowMs);

    void setBpm (double bpm);

    /** Shows the looper's state, changing only what differs. */
    void follow (const SamplerPalette&);

    void colour (const SamplerPalette&);
    void layOut (juce::Rectangle<int> row);

    /** How much of the loop has been played; empty while the loop is empty and at rest. */
    class ProgressBar : public juce::Component
    {
    public:
        static constexpr float empty = -1.0f;

        void setProgress (float fraction, juce::Colour fill);
        float getProgress() const noexcept { return progress; }
        void paint (juce::Graphics&) override;

    private:
        float progress = empty;
        juce::Colour fillColour;
    };

    ProgressBar progressBar;

    juce::Label caption { "PERFORMANCE LOOPER", "PERFORMANCE LOOPER" }, bpmCaption { "BPM", "BPM" };
    juce::TextButton rec { "REC" }, play { "PLAY" }, click { "CLICK" }, clear { "CLR" }, bars { "2 BARS" },
        quantise { "Q 1/16" }, dawSync { "DAW SYNC" }, tapKey { "TAP" };
    juce::Slider bpm { "BPM" };

    std::vector<juce::TextButton*> keys()
    {
        return { &rec, &play, &click, &clear, &bars, &quantise, &dawSync, &tapKey };
    }

private:
    void requestRecordingKey (bool isPlayKey);
    void bpmChanged();

    SpoolvaneDelayAudioProcessor& processor;
    std::function<PadSamplerEngine*()> findSampler;
    TapTempo tapTempo;
};
} // namespace corvan
