#pragma once

#include "app/commands/EditorServices.h"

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

/** The panels that lie over the face or the whole editor, one of each at most. It owns them and keeps them centred. */
class OverlayPanels : private juce::ComponentListener
{
public:
    explicit OverlayPanels (EditorServices&);
    ~OverlayPanels() override;

    /** Replaces the one that is open, and gives the new one its component id, its size and the focus. */
    void show (Panel, std::unique_ptr<juce::Component>);

    /** nullptr while it is not open. */
    juce::Component* get (Panel) const;

    void close (Panel);

    /** The panels on the face show the open reel, and go with it. */
    void closeThoseOnFace();

    /** The close action to give to the panel: it takes effect on a later turn of the message loop. */
    std::function<void()> closerOf (Panel);

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    EditorServices& editor;
    std::map<Panel, std::unique_ptr<juce::Component>> open;
    std::set<juce::Component*> watchedParents;
};
} // namespace corvan
