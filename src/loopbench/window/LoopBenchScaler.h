#pragma once

#include "loopbench/face/LoopBenchComponent.h"

namespace corvan
{
/** Shows a bench's face at its design size, scaled evenly to fit, in the middle, with bars of the face's ground
    beside it. Keys that the face does not take go on to the main window, so the program's shortcuts still work.
*/
class LoopBenchScaler : public juce::Component
{
public:
    explicit LoopBenchScaler (std::unique_ptr<LoopBenchComponent>);

    LoopBenchComponent& getFace() const noexcept { return *face; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override { takeFocus(); }
    void parentHierarchyChanged() override { takeFocus(); }
    bool keyPressed (const juce::KeyPress&) override;

    /** Where keys go that the bench does not take. */
    std::function<bool (const juce::KeyPress&)> onUnhandledKey;

private:
    void takeFocus();

    const std::unique_ptr<LoopBenchComponent> face;
};
} // namespace corvan
