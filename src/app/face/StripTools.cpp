/*
 * Connects the tape strip with its pointer and brush keys and its zoom knob. The strip itself
 * holds the brush and the visible span: the controls write to it, and follow() brings the knob
 * back in line when the span was changed elsewhere.
 */
#include "app/face/StripTools.h"

#include "app/commands/FaceEntries.h"
#include "engine/Engine.h"

namespace corvan
{
namespace
{
/** What the strip shows at the two ends of the zoom knob. */
constexpr double widestSeconds = 30.0, closestSeconds = 2.0;
} // namespace

StripTools::StripTools (const FaceContext& context) : face (context)
{
    face.canvas.addAndMakeVisible (tapeStrip);
    face.canvas.addAndMakeVisible (zoomKnob);

    // Sets the strip and both keys to the plain pointer from the start.
    takeBrush (std::nullopt);
    cursorButton.onClick = [this] { takeBrush (std::nullopt); };
    brushButton.onClick = [this]
    { showBrushMenu (brushButton, tapeStrip.getDefectBrush(), [this] (auto brush) { takeBrush (brush); }); };

    zoomKnob.setRange (0.0, 1.0, 0.01);
    zoomKnob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffbdc3c7));
    zoomKnob.setTooltip ("Zoom: Adjust the waveform and defect visualizer scale.");

    zoomKnob.onValueChange = [this]
    {
        // The range runs backwards: 0 shows 30 seconds, 0.5 shows 16 and 1 shows 2, around the
        // reel's present position.
        tapeStrip.setVisibleSpan (juce::jmap (zoomKnob.getValue(), widestSeconds, closestSeconds),
                                  face.engine.reel.getPositionSeconds());
    };
}

void StripTools::takeBrush (std::optional<DefectKind> brush)
{
    tapeStrip.setDefectBrush (brush);
    cursorButton.setLit (! brush);
    brushButton.setLit (brush.has_value());

    // Without a brush the caption stays, so the key still names the last one used.
    if (brush)
        brushButton.setButtonText (brushCaption (*brush));
}

void StripTools::layOut (const FacePlan& plan)
{
    tapeStrip.setBounds (plan.controls.tapeStrip);
    cursorButton.setBounds (plan.controls.cursorTool);
    brushButton.setBounds (plan.controls.brushTool);
    zoomKnob.setBounds (plan.controls.zoomKnob);
}

// Turns the span back into a knob value, 16 seconds giving 0.5. It is set silently, as a
// notification would write the rounded span back and move the view to the playing position.
void StripTools::follow()
{
    // A turn of the knob reaches the strip a moment later, and must not be undone meanwhile.
    if (! zoomKnob.isMouseOverOrDragging())
        zoomKnob.setValue (juce::jmap (tapeStrip.getVisibleSpan(), widestSeconds, closestSeconds, 0.0, 1.0),
                           juce::dontSendNotification);
}
} // namespace corvan
