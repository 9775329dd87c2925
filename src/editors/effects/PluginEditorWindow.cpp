/*
 * Hosts a plug-in's editor in a window that fits the main display, and offers its key presses to
 * the typing keyboard. The editor is made first, then measured and limited, and only then handed
 * to the window, which owns it from there on.
 */
#include "editors/effects/PluginEditorWindow.h"

namespace corvan
{
namespace
{
constexpr int fallbackWidth = 400, fallbackHeight = 300, leastSize = 100;

/** What an editor may take of the main display. */
juce::Rectangle<int> roomForEditor()
{
    return mainDisplayArea().withTrimmedRight (40).withTrimmedBottom (80);
}

// The generic editor serves plug-ins without an editor, those of the manufacturer named here, and
// those whose editor could not be created.
std::unique_ptr<juce::AudioProcessorEditor> makeEditor (juce::AudioPluginInstance& plugin)
{
    if (plugin.getPluginDescription().manufacturerName != "Apple" && plugin.hasEditor())
        if (auto* own = plugin.createEditorIfNeeded())
            return std::unique_ptr<juce::AudioProcessorEditor> (own);

    return std::make_unique<juce::GenericAudioProcessorEditor> (plugin);
}
} // namespace

PluginEditorWindow::PluginEditorWindow (SpoolvaneDelayAudioProcessor& processor, const RackEntry& hosted,
                                        std::unique_ptr<juce::AudioProcessorEditor> editor)
    : EntryWindow (processor, hosted, false),
      view (processor.view),
      typing (view, processor.engine.rack.instruments.keyboardState)
{
    const auto room = roomForEditor();
    // An editor that has no size yet gets the fallback, and one larger than the room is cut to it:
    // 1200 wide in a room of 1000 becomes 1000.
    const auto width = std::min (editor->getWidth() > 0 ? editor->getWidth() : fallbackWidth, room.getWidth());
    const auto height = std::min (editor->getHeight() > 0 ? editor->getHeight() : fallbackHeight, room.getHeight());

    editor->setSize (width, height);
    setResizable (editor->isResizable(), true);

    // The limits apply to the whole window, so the border is added to the room. The maximum is
    // kept from falling below the minimum.
    const auto largest = getContentComponentBorder().addedTo (room);
    limits.setSizeLimits (leastSize, leastSize, std::max (leastSize, largest.getWidth()),
                          std::max (leastSize, largest.getHeight()));

    setContentOwned (editor.release(), true);
    // Centred, but at least a title bar's height below the room's top.
    setTopLeftPosition (room.getX() + (room.getWidth() - width) / 2,
                        room.getY() + std::max ((room.getHeight() - height) / 2, getTitleBarHeight()));

    PluginEditorWindow::interfaceChanged();
}

bool PluginEditorWindow::keyPressed (const juce::KeyPress& key)
{
    // The typing keyboard comes first, and a key it does not use goes on to the window's usual
    // handling.
    return (view.typingWindowOpen && typing.keyPressed (key)) || EntryWindow::keyPressed (key);
}

bool PluginEditorWindow::keyStateChanged (bool)
{
    // Returning false lets others see the same change of keys.
    typing.releaseLiftedKeys();
    return false;
}

void PluginEditorWindow::activeWindowStatusChanged()
{
    // Key releases go to the active window, so notes still held would otherwise go on sounding.
    if (! isActiveWindow())
        typing.releaseAll();

    EntryWindow::activeWindowStatusChanged();
}

void PluginEditorWindow::interfaceChanged()
{
    setBackgroundColour (getLookAndFeel().findColour (backgroundColourId));
    EntryWindow::interfaceChanged();
}

EntryWindow* createPluginEditorWindow (SpoolvaneDelayAudioProcessor& processor, const RackEntry& entry)
{
    if (entry.instance == nullptr)
        return nullptr;

    auto* open = EntryWindow::raiseFor (entry);
    // The editor is made only when no window is open for the entry.
    return open != nullptr ? open : openToolWindow<PluginEditorWindow> (processor, entry, makeEditor (*entry.instance));
}
} // namespace corvan
