#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "console/mixer/MixerContent.h"

namespace corvan
{
/** Every track's strip at once. For the rest of the run, it opens as it was last closed. */
class FullMixerWindow : public ToolWindow, private juce::ChangeListener
{
public:
    explicit FullMixerWindow (SpoolvaneDelayAudioProcessor&);
    ~FullMixerWindow() override;

    void interfaceChanged() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { applyStyle(); }

    void setOptions (MixerOptions);
    void applyStyle();
    void holdShapeWhileFitting();

    SpoolvaneDelayAudioProcessor& processor;
    const std::shared_ptr<SkinManager> skin = getSkinManager();

    ModernLookAndFeel simplifiedLook;
    MixerOptions options;
    std::unique_ptr<MixerContent> content;
};
} // namespace corvan
