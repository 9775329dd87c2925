#pragma once

#include "appearance/widgets/TypingKeyboard.h"
#include "editors/EntryWindow.h"

namespace corvan
{
/** The window of a hosted plug-in. While the musical keyboard is open, the computer's keys play here as well. */
class PluginEditorWindow : public EntryWindow
{
public:
    PluginEditorWindow (SpoolvaneDelayAudioProcessor&, const RackEntry&, std::unique_ptr<juce::AudioProcessorEditor>);

    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool) override;
    void activeWindowStatusChanged() override;
    void interfaceChanged() override;

private:
    ViewState& view;
    TypingKeyboard typing;
};

/** Opens the plug-in's own editor, or a list of its parameters when it has none; raises the window if it is open.
    Nullptr for an entry that holds no plug-in.
*/
EntryWindow* createPluginEditorWindow (SpoolvaneDelayAudioProcessor&, const RackEntry&);
} // namespace corvan
