#pragma once

#include "app/commands/EditorServices.h"
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
enum class Panel
{
    settings,
    exportMix,
    importAudio,
    about,
    specialThanks,
    whatsNew
};

/** The panels that lie over the face or the whole editor, one of each at most. It owns them and keeps them centred.

    The tool windows float above the main window, so one that lies over a panel as it opens is minimised, to come back
    when the panel closes.
*/
class OverlayPanels : private juce::ComponentListener
{
public:
    explicit OverlayPanels (EditorServices&);
    ~OverlayPanels() override;

    /** Replaces the one that is open, and gives the new one its component id, its size and the focus. The windows that
        the old one had minimised stay so.
    */
    void show (Panel, std::unique_ptr<juce::Component>);

    /** nullptr while it is not open. */
    juce::Component* get (Panel) const;

    /** Restores the tool windows that were minimised for it. */
    void close (Panel);

    /** The panels on the face show the open reel, and go with it. */
    void closeThoseOnFace();

    /** The close action to give to the panel: it takes effect on a later turn of the message loop. */
    std::function<void()> closerOf (Panel);

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    EditorServices& editor;
    std::map<Panel, std::unique_ptr<juce::Component>> open;
    std::map<Panel, std::vector<juce::Component::SafePointer<ToolWindow>>> minimisedFor;
    std::set<juce::Component*> watchedParents;
};
} // namespace corvan
