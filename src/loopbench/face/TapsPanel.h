#pragma once

#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The MULTI TAPS corner of a bench's face: three extra play heads with their delay, level, pan and tone, ECHO
    FEEDBACK with its lamp, and TAP SYNC.
*/
class TapsPanel : public BenchPanel
{
public:
    static constexpr int knobsPerTap = 6;

    explicit TapsPanel (BenchParts&);
    ~TapsPanel() override;

    /** The lamp, the DELAY texts and what SOS holds. */
    void refresh();

    /** Shows what the bench holds, as after a loop was loaded into it. */
    void refreshFromBench();

    void restyle (const BenchPalette&);
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Slider& getKnob (int tap, int column) { return *rows[(size_t) tap].knobs[(size_t) column]; }

    juce::Slider echoFeedback;
    juce::TextButton tapSync;

private:
    struct Row
    {
        juce::TextButton key;
        std::array<std::unique_ptr<juce::Slider>, knobsPerTap> knobs;
    };

    bool isLampLit() const;
    void showDelays();

    BenchParts& parts;
    std::array<Row, LoopSettings::numTaps> rows;
    juce::Label echoLabel, feedbackLabel;
    BenchPalette palette;
    bool lampLit = false;
};
} // namespace corvan
