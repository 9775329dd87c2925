#pragma once

#include "console/controls/ConsoleClock.h"
#include "engine/Engine.h"

namespace corvan
{
/** The master's two bars, their held peaks and the clip lamp; figures in Low CPU Mode. A press clears the holds. */
class MasterMeter : public juce::Component
{
public:
    explicit MasterMeter (Engine&);

    /** In the parent: the meter's dark box. The component reaches above and to the right of it, for the lamp. */
    void place (juce::Rectangle<int> boxInParent);

    /** Repaints only if the meter would look different. */
    void tick();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** A level's bar in whole pixels, on a scale from -60 to +6 dB. */
    static int barHeightFor (float level) noexcept;

private:
    struct Reading
    {
        std::array<float, 2> level {}, heldPeak {};
        float heldMaximum = 0.0f;
        bool clipLit = false, unityGain = true, lowCpu = false;

        bool operator== (const Reading&) const = default;
    };

    void showReading();

    void paintBox (juce::Graphics&) const;
    void paintBar (juce::Graphics&, std::size_t side) const;
    void paintFigures (juce::Graphics&) const;
    void paintPeakReadout (juce::Graphics&) const;
    void paintLamp (juce::Graphics&) const;

    Engine& engine;
    juce::Rectangle<int> box;
    Reading shown;
    MeterPace pace;
};
} // namespace corvan
