#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "support/SharedTimer.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
/** The window round the editor. The others float above it while the program is in front, and go when it is minimised. */
class MainWindow : public juce::DocumentWindow
{
public:
    /** Opens maximised. */
    MainWindow (const juce::String& name, std::unique_ptr<juce::AudioProcessorEditor>);
    ~MainWindow() override;

    std::function<void()> onCloseRequested;

    void lookAndFeelChanged() override;
    void closeButtonPressed() override;
    void minimisationStateChanged (bool isNowMinimised) override;

    /** These get the keys while nothing inside the window has the focus. */
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;

private:
    void tick();
    void floatOtherWindows();
    void takeFocusGivenUnannounced();

    WindowSizeKeeper sizeKeeper { *this };
    std::vector<SafePointer<ToolWindow>> hiddenWithThis;
    SharedTimer ticks { [this] { tick(); } };
};
} // namespace corvan
