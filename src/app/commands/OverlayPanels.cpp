/*
 * Shows, replaces and closes the panels that lie over the editor, with the parent, size and
 * component id of each taken from one table. show() puts a panel into its parent and minimises the
 * tool windows that overlap it, and close() destroys the panel and restores those windows. A panel
 * closes itself through closerOf(), which leaves the deletion to the message loop. The parents are
 * listened to, so that open panels are centred again when a parent moves or changes size.
 */
#include "app/commands/OverlayPanels.h"

#include "appearance/widgets/DialogOrder.h"

namespace corvan
{
namespace
{
struct Placement
{
    const char* componentId;

    /** On the face's canvas, or else straight in the editor. */
    bool scalesWithFace;

    /** 0 for a panel that sizes itself. */
    int width = 0, height = 0;
};

// Every value of Panel needs a row, as show() looks it up with at(), which throws for a missing
// key. The import panel has no size here, so its width stays 0 and show() leaves it the size it
// came with.
const std::map<Panel, Placement> placements { { Panel::settings, { "settings_panel", true, 540, 770 } },
                                              { Panel::exportMix, { "export_overlay", true, 400, 460 } },
                                              { Panel::importAudio, { "import_panel", true } },
                                              { Panel::about, { "about_panel", false, 480, 420 } },
                                              { Panel::specialThanks, { "special_thanks_panel", false, 480, 420 } },
                                              { Panel::whatsNew, { "whats_new_panel", false, 500, 560 } } };

void centreInParent (juce::Component& panel)
{
    // The panel must have its parent by now, as the parent is used unchecked.
    panel.setCentrePosition (panel.getParentComponent()->getLocalBounds().getCentre());
}

/** With the frame that the window manager has put round it. */
juce::Rectangle<int> outlineOf (const ToolWindow& window)
{
    const auto* peer = window.getPeer();
    const auto frame = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();
    return frame ? frame->addedTo (window.getScreenBounds()) : window.getScreenBounds();
}
} // namespace

OverlayPanels::OverlayPanels (EditorServices& services) : editor (services) {}

OverlayPanels::~OverlayPanels()
{
    for (auto* parent : watchedParents)
        parent->removeComponentListener (this);
}

void OverlayPanels::show (Panel which, std::unique_ptr<juce::Component> component)
{
    // The old panel is destroyed here, after the caller has built its replacement but before that
    // one is shown.
    std::ignore = open.extract (which);

    const auto& placement = placements.at (which);
    auto& parent = placement.scalesWithFace ? editor.getFaceContainer() : editor.getEditor();
    auto& panel = *(open[which] = std::move (component));

    // insert() reports true only for a parent that is new to the set, so a second panel on the
    // same parent doesn't register the listener twice.
    if (watchedParents.insert (&parent).second)
        parent.addComponentListener (this);

    if (placement.width > 0)
        panel.setSize (placement.width, placement.height);

    panel.setComponentID (placement.componentId);
    parent.addAndMakeVisible (panel);
    centreInParent (panel);
    panel.toFront (true);

    // Screen bounds mean something only once the panel has its parent, size and position, so the
    // overlap is tested last.
    const auto area = panel.getScreenBounds();
    // The list is added to, not cleared: windows that a replaced panel had minimised come back
    // when its successor closes.
    auto& minimised = minimisedFor[which];

    forEachToolWindow (
        [&] (ToolWindow& window)
        {
            // Minimised rather than hidden, the window keeps its frame, and comes back where it was.
            if (window.isVisible() && ! window.isMinimised() && outlineOf (window).intersects (area))
            {
                window.setMinimised (true);
                minimised.emplace_back (&window);
            }
        });
}

juce::Component* OverlayPanels::get (Panel which) const
{
    const auto found = open.find (which);
    return found != open.end() ? found->second.get() : nullptr;
}

void OverlayPanels::close (Panel which)
{
    // Closing a panel that isn't open is harmless, which closeThoseOnFace() relies on: nothing is
    // extracted, and the list of windows is normally empty.
    std::ignore = open.extract (which);

    auto isAnyShown = false;

    // The list is emptied before any window is touched. A window deleted meanwhile reads as null,
    // and one that was restored by hand is left as it is.
    for (auto& window : std::exchange (minimisedFor[which], {}))
    {
        if (window != nullptr && window->isMinimised())
        {
            window->setMinimised (false);
            window->setVisible (true);
            isAnyShown = true;
        }
    }

    // A panel may close as the job that it started shows its progress, which the windows must not cover.
    if (isAnyShown)
        bringWaitingDialogsForward();
}

void OverlayPanels::closeThoseOnFace()
{
    for (const auto& [which, placement] : placements)
        if (placement.scalesWithFace)
            close (which);
}

std::function<void()> OverlayPanels::closerOf (Panel which)
{
    return [this, which]
    {
        // While the panel lives, so does its owner.
        const auto closeIfOpen = [this, which, panel = juce::Component::SafePointer (get (which))]
        {
            // The pointer is taken when the action runs, not when it is made. If the panel is
            // replaced before the message arrives, the pointer is null and the new panel stays
            // open.
            if (panel != nullptr)
                close (which);
        };

        // The panel's own code may be what calls this, so the panel must not be deleted until that
        // call has returned.
        juce::MessageManager::callAsync (closeIfOpen);
    };
}

void OverlayPanels::componentMovedOrResized (juce::Component&, bool, bool)
{
    for (const auto& [which, panel] : open)
    {
        centreInParent (*panel);
        // False keeps the keyboard focus where it is, unlike in show().
        panel->toFront (false);
    }
}
} // namespace corvan
