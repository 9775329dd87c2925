#pragma once

#include "app/face/FacePlan.h"
#include "appearance/skins/SkinManager.h"
#include "appearance/themes/ThemePalette.h"

namespace corvan
{
class SpoolvaneDelayAudioProcessor;

/** All that lies still behind the controls: desk, chassis, masking tape, head block and lettering. It fills the editor
    and is drawn once into its buffer; only a repaint of this component itself draws it again.
*/
class Scenery : public juce::Component
{
public:
    Scenery (SpoolvaneDelayAudioProcessor&, const FacePlan&);

    /** Repaints when one of the reel's settings that show here has changed. */
    void follow();

    void paint (juce::Graphics&) override;

private:
    void paintFlatChassis (juce::Graphics&, const ThemePalette&) const;
    void paintSkinnedChassis (juce::Graphics&) const;
    void paintMaskingTape (juce::Graphics&) const;
    void paintKnobCaptions (juce::Graphics&, const ThemePalette*) const;
    void paintSmallKnobLabels (juce::Graphics&, const ThemePalette*) const;

    juce::Rectangle<float> chassisArea() const { return plan.canvas.toFloat().transformedBy (plan.toEditor); }

    SpoolvaneDelayAudioProcessor& processor;
    const FacePlan& plan;
    const std::shared_ptr<SkinManager> skin = getSkinManager();
    bool showMaskingTape = false, lowCpu = false;
};

/** The middle of what is not transparent, as fractions of the picture's size. */
juce::Point<float> findOpaqueContentCentre (const juce::Image&);
} // namespace corvan
