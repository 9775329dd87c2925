#pragma once

#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The SETTINGS row of a bench's face: the eleven knobs of the knob table, each writing its field of the bench. */
class KnobPanel : public BenchPanel
{
public:
    explicit KnobPanel (BenchParts&);

    /** Shows what the bench holds, as after a loop was loaded into it. */
    void refreshFromBench();

    void restyle (const BenchPalette&);
    void resized() override;

    /** In the order of the table. */
    juce::Slider& getKnob (size_t index) const { return *knobs[index]; }

private:
    BenchParts& parts;
    std::vector<std::unique_ptr<juce::Slider>> knobs;
    std::vector<std::unique_ptr<juce::Label>> labels;
};
} // namespace corvan
