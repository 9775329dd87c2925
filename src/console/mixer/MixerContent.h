#pragma once

#include "console/mixer/TransportBar.h"
#include "console/strip/ChannelStripComponent.h"
#include "support/SharedTimer.h"

namespace corvan
{
/** What the mixer's view menu switches. */
struct MixerOptions
{
    bool scrollMode = true, simplifiedStyle = false, showTransport = false;
};

/** One strip for each track of the reel, over an optional transport bar. */
class MixerContent : public juce::Component
{
public:
    /** It keeps to the interface that is on when it is made. */
    MixerContent (SpoolvaneDelayAudioProcessor&, const MixerOptions&);

    void setOptions (const MixerOptions&);

    /** What the user chose from the view menu. */
    std::function<void (MixerOptions)> onOptionsChosen;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void tick();
    void rebuildStrips();
    void showViewMenu();

    SpoolvaneDelayAudioProcessor& processor;
    const bool skinned = minimalLook() == nullptr;
    MixerOptions options;
    MenuGesture gesture;
    ThemePalette shownTheme;

    /** The holder has the strips at their design size, and is scaled on to the sheet that the viewport shows. */
    juce::Component sheet, holder;
    juce::OwnedArray<ChannelStripComponent> strips;
    juce::Viewport viewport;
    TransportBar transportBar { processor.engine, skinned };
    SharedTimer ticks { [this] { tick(); } };
};
} // namespace corvan
