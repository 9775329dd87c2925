#pragma once

#include "console/controls/MenuGesture.h"
#include "console/strip/MeterState.h"
#include "console/strip/StripStyle.h"

namespace corvan
{
/** The head of a strip: the track's meter, number and clip lamp. It repaints only when it would look different. */
class StripMeter : public juce::Component
{
public:
    void setStyle (const StripStyle&);
    void showTrack (int track, int clipCountSoFar);
    void follow (const MeterReading&, int ticks, ClipHoldMode);

    const MeterState& getState() const noexcept { return state; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onPress, onMenu;

private:
    enum class Kind
    {
        flatNeedle,
        flatBar,
        readout,
        classicNeedle
    };

    /** What is on the screen, as finely as the eye can tell. */
    struct Shown
    {
        float level = 0.0f;
        bool over = false, clipLit = false;

        bool operator== (const Shown&) const = default;
    };

    Kind getKind() const noexcept;
    void showState();

    void paintFlatNeedle (juce::Graphics&) const;
    void paintFlatBar (juce::Graphics&) const;
    void paintReadout (juce::Graphics&) const;
    void paintClassicNeedle (juce::Graphics&) const;
    void paintNumber (juce::Graphics&, juce::Colour, float height, juce::Justification) const;
    juce::Colour flatNumberColour() const;

    StripStyle style;
    int trackNumber = 1;
    MeterState state;
    Shown shown;
    MenuGesture gesture;
};
} // namespace corvan
