#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "console/tapestrip/TapeStripComponent.h"

namespace corvan
{
/** The tape strip, the two keys that pick what the pointer does on it, and its zoom knob. */
class StripTools
{
public:
    explicit StripTools (const FaceContext&);

    void layOut (const FacePlan&);

    /** The wheel zooms the strip too. */
    void follow();

    void bringIntoView (double tapeSeconds) { tapeStrip.setVisibleSpan (tapeStrip.getVisibleSpan(), tapeSeconds); }

    bool isOnStrip (const juce::Component* part) const { return part == &tapeStrip || tapeStrip.isParentOf (part); }

private:
    void takeBrush (std::optional<DefectKind>);

    const FaceContext face;

    TapeStripComponent tapeStrip { face.processor };
    FaceButton cursorButton { face, { "Ptr", "Cursor: Scrub tape or move loop points." } };
    FaceButton brushButton { face, { "Brush: Dropout", "Select a Tape Defect Brush to draw on the strip." } };
    juce::Slider zoomKnob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
};
} // namespace corvan
