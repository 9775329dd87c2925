/*
 * Fits a bench face of fixed design size into whatever space it is given, by a transform and not
 * by a new layout. The scaler holds the keyboard focus itself and takes it from the components
 * below it, so a key press lands in `keyPressed` and goes out through `onUnhandledKey`.
 */
#include "loopbench/window/LoopBenchScaler.h"

namespace corvan
{
namespace
{
void refuseFocus (juce::Component& component)
{
    for (auto* child : component.getChildren())
    {
        child->setWantsKeyboardFocus (false);
        refuseFocus (*child);
    }
}
} // namespace

LoopBenchScaler::LoopBenchScaler (std::unique_ptr<LoopBenchComponent> faceToShow) : face (std::move (faceToShow))
{
    addAndMakeVisible (*face);
    setWantsKeyboardFocus (true);
    refuseFocus (*this);
    // Comes last, since a change of size calls `resized`, which needs the face.
    setSize (LoopBenchComponent::canvasWidth, LoopBenchComponent::canvasHeight);
}

void LoopBenchScaler::paint (juce::Graphics& g)
{
    g.fillAll (face->getPalette()[BenchPalette::backgroundBottom]);
}

void LoopBenchScaler::resized()
{
    const auto width = (float) LoopBenchComponent::canvasWidth, height = (float) LoopBenchComponent::canvasHeight;
    // The smaller ratio lets the whole canvas fit. A space twice the canvas width and just its
    // height gives a scale of 1, with half a canvas width of ground on either side.
    const auto scale = std::min ((float) getWidth() / width, (float) getHeight() / height);

    face->setTransform (juce::AffineTransform::scale (scale).translated (
        ((float) getWidth() - width * scale) / 2.0f, ((float) getHeight() - height * scale) / 2.0f));
}

void LoopBenchScaler::takeFocus()
{
    if (! isShowing())
        return;

    // Repeated at each turn, so that children added since the constructor ran refuse the focus
    // too.
    refuseFocus (*this);
    grabKeyboardFocus();
}

bool LoopBenchScaler::keyPressed (const juce::KeyPress& key)
{
    return onUnhandledKey != nullptr && onUnhandledKey (key);
}
} // namespace corvan
