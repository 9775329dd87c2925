#pragma once

#include "appearance/CachedLayer.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
/** The glass over the reels of the skinned face. It lies over the whole canvas, but takes clicks only on the deck. */
class DustCoverComponent : public juce::Component, private juce::Timer
{
public:
    /** Adds itself to the canvas. */
    DustCoverComponent (juce::Component& canvas, bool startsDown);

    /** It slides up and fades, then hides itself. */
    void liftDustCover() { moveTo (true); }
    void lowerDustCover() { moveTo (false); }

    /** Where it lies, or is on its way to. */
    bool isDown() const noexcept { return height.getTargetValue() == 0.0f; }

    /** The Minimal UI has no cover, and leaves it as it was for the skinned one. */
    void setFitted (bool);

    /** Clicks do not lift a locked cover. */
    bool locked = false;

    /** Called as it sets off down, and once it is out of sight after a lift. */
    std::function<void (bool down)> onMoved;

    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void lookAndFeelChanged() override { glass.clear(); }

private:
    void moveTo (bool up);
    void timerCallback() override;
    void updateVisibility() { setVisible (fitted && (isDown() || height.isSmoothing())); }
    juce::Rectangle<int> glassArea() const;

    const std::shared_ptr<SkinManager> skin = getSkinManager();
    CachedLayer glass;

    /** From 0, lying on the deck, to 1, out of sight. */
    juce::SmoothedValue<float> height;
    bool fitted = true;
};
} // namespace corvan
