#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "appearance/widgets/TypingKeyboard.h"
#include "settings/typing/MusicalTypingContent.h"

namespace corvan
{
/** The computer keyboard as a small MIDI keyboard, with an on-screen piano that shows and plays the notes. While it is
    open, plug-in windows play the same keys. Message thread.
*/
class MusicalTypingWindow : public ToolWindow, private juce::Timer
{
public:
    explicit MusicalTypingWindow (SpoolvaneDelayAudioProcessor&);
    ~MusicalTypingWindow() override;

    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void activeWindowStatusChanged() override;

private:
    void timerCallback() override;
    void lockFocus (bool);

    ViewState& view;
    TypingKeyboard typing;
    MusicalTypingContent content;
    int ticks = 0;
};
} // namespace corvan
