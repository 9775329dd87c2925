/*
 * Lists the tracks as rows that can be dragged onto one another to swap them. A row is both the
 * thing dragged and the target, while the window is the container that carries the drag. A drop
 * asks the engine's swapper for the swap, and the two rows then repaint. Rows never move: each
 * stands for a fixed position and reads the name found there whenever it paints.
 */
#include "console/TrackReorderWindow.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"

namespace corvan
{
namespace
{
constexpr int rowWidth = 300, rowHeight = 30;
// Marks a drag as coming from a row; targets compare it to decide whether they take part.
constexpr auto dragDescription = "ReorderRow";
} // namespace

class TrackReorderWindow::TrackRow : public juce::Component, public juce::DragAndDropTarget
{
public:
    TrackRow (Engine& machine, int track) : engine (machine), trackIndex (track)
    {
        setComponentID (juce::String (track));
        setBounds (0, track * rowHeight, rowWidth, rowHeight);
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto margin = 10, gripWidth = 30;
        const auto name = engine.parameters.getTrackName (trackIndex);

        g.fillAll (dropHighlight ? juce::Colours::orange.withAlpha (0.3f) : juce::Colour (0xff2b2b2b));
        g.setColour (juce::Colours::black);
        g.drawRect (getLocalBounds());

        g.setColour (juce::Colours::white);
        g.setFont (plainFont (14.0f));
        g.drawText ("Track " + juce::String (trackIndex + 1) + ": " + (name.isEmpty() ? "(Untitled)" : name),
                    getLocalBounds().withTrimmedLeft (margin).withTrimmedRight (gripWidth),
                    juce::Justification::centredLeft);

        g.setColour (juce::Colours::grey);

        for (const auto x : { getWidth() - 25, getWidth() - 21 })
            g.fillRect (x, margin, 2, getHeight() - 2 * margin);
    }

    void mouseDrag (const juce::MouseEvent&) override
    {
        // mouseDrag is called again and again while the mouse moves, so a drag under way must not
        // be started twice. The row has to sit inside a drag container, as the window is, because
        // the result of the search is used without a test for null.
        if (auto* window = DragAndDropContainer::findParentDragContainerFor (this); ! window->isDragAndDropActive())
            window->startDragging (dragDescription, this,
                                   juce::ScaledImage (createComponentSnapshot (getLocalBounds())));
    }

    bool isInterestedInDragSource (const SourceDetails& drag) override { return drag.description == dragDescription; }
    void itemDragEnter (const SourceDetails&) override { highlight (true); }
    void itemDragExit (const SourceDetails&) override { highlight (false); }

    void itemDropped (const SourceDetails& drag) override
    {
        // A drop arrives in place of a drag exit, so the highlight is cleared here, ahead of the
        // early return.
        highlight (false);

        // Null if the source has been deleted during the drag or is no row.
        auto* source = dynamic_cast<TrackRow*> (drag.sourceComponent.get());

        if (source == nullptr || source == this)
            return;

        // Only the source is repainted, since highlight has already marked this row. Painting
        // happens later, after the swap, so both rows show their new names.
        if (engine.swapper.swapTracks (source->trackIndex, trackIndex))
            source->repaint();
        else
            showNotice ("Reorder Tracks", "A track cannot be moved while it is recording.");
    }

private:
    void highlight (bool on)
    {
        dropHighlight = on;
        repaint();
    }

    Engine& engine;
    const int trackIndex;
    bool dropHighlight = false;
};

TrackReorderWindow::TrackReorderWindow (Engine& engine)
    : ToolWindow ({ .title = "Reorder Tracks", .keys = Keys::escapeClosesAndTabCycles })
{
    // The array owns the rows; the list merely shows them.
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        list.addAndMakeVisible (rows.add (std::make_unique<TrackRow> (engine, track)));

    list.setSize (rowWidth, rows.size() * rowHeight);
    // The false keeps the viewport from deleting the list, which is a member.
    viewport.setViewedComponent (&list, false);
    viewport.setScrollBarsShown (true, false);
    // Asks for room for every row. With 48 tracks that is 1440 pixels; centring then shrinks the
    // window to a lower display, and the vertical scroll bar reaches the rest.
    viewport.setSize (list.getWidth(), list.getHeight());

    setContentNonOwned (&viewport, true);
    centreWindowOnMainDisplay (*this);
}

TrackReorderWindow::~TrackReorderWindow()
{
    // Members are destroyed before the base class, so the window lets go of the viewport while it
    // still exists.
    clearContentComponent();
}
} // namespace corvan
