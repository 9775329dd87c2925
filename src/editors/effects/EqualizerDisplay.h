/*
 * Keeps references to the engine and the change flag, so both must outlive the display. Control
 * values are read from the engine, and only a copy for comparison is kept here.
 */
#pragma once

#include "editors/effects/EffectDisplay.h"
#include "engine/ChangeFlag.h"
#include "instruments/effects/EqualizerEngine.h"

namespace corvan
{
/** The equalizer's curve. Dragging a band's handle sets its frequency and gain, and the wheel over it its width. */
class EqualizerDisplay : public EffectDisplay
{
public:
    EqualizerDisplay (EqualizerEngine&, ChangeFlag&, double sampleRate);

    juce::Point<float> handleOf (const EffectSettings::EqBand&) const;

    void follow() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    juce::Rectangle<float> plotArea() const;
    float xOf (double hz) const;
    float yOf (double db) const;
    double hzAt (float x) const;
    EffectSettings::EqBand* bandAt (juce::Point<float>) const;

    void drawGrid (juce::Graphics&, juce::Colour) const;
    juce::Path makeCurve() const;

    EqualizerEngine& equalizer;
    ChangeFlag& changes;
    const double sampleRate;

    // Points into the engine's own bands, so they must stay where they are during a drag. Null
    // when the press missed the handles.
    EffectSettings::EqBand* dragged = nullptr;
    // The control values at the last follow(), in the order of getControls().
    std::vector<float> shownValues;
};
} // namespace corvan
