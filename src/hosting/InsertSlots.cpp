/*
 * Shows the inserts of one bus as a column of rows and turns mouse gestures into changes of the
 * rack. Painting reads a cached copy of names and bypass states, which a timer and the handlers
 * here bring up to date, while gestures look inserts up in the rack's live list. A press on the
 * first empty row acts at once, but a filled row waits for the release, which tells a click from a
 * drag. The slot menu answers later, so its target is checked again before anything is done to it.
 */
#include "hosting/InsertSlots.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "hosting/EntryEditor.h"
#include "hosting/PluginLibrary.h"
#include "hosting/RackLookup.h"
#include "hosting/rack/UnitMenus.h"

namespace corvan
{
namespace
{
constexpr int numRows = EffectSlots::maxInsertsPerBus, noRow = -1;
constexpr int panelWidth = 260, panelHeight = 320, margin = 10, titleHeight = 40, firstRowY = 45, rowPitch = 40,
              rowHeight = 35;
constexpr int leastDragDistance = 5;
constexpr auto corner = 4.0f;

/** The gap under a row belongs to it. */
int insertRowAtY (int y)
{
    // The range is tested before dividing, because integer division rounds towards zero: y = 10
    // would give -35 / 40 = 0, which is row 0. With y = 82, in the gap under the first row, 37 /
    // 40 gives row 0 as intended.
    return y >= firstRowY && y < firstRowY + numRows * rowPitch ? (y - firstRowY) / rowPitch : noRow;
}

juce::Rectangle<int> areaOfRow (int row)
{
    return { margin, firstRowY + row * rowPitch, panelWidth - 2 * margin, rowHeight };
}
} // namespace

// The colours of one paint pass. They are worked out anew in paint, so a change of look shows at
// the next repaint.
struct InsertSlots::Ink
{
    static Ink current()
    {
        using juce::Colour;
        const auto* flat = minimalLook();

        if (flat == nullptr)
            return { Colour (0xff222222), juce::Colours::white, Colour (0xff151515), juce::Colours::grey };

        if (flat->palette.isDark)
            return { flat->palette.cChassis1, juce::Colours::white, Colour (0xff1a1a1a), Colour (0xff444444) };

        return { Colour (0xfff8f9fa), juce::Colours::black, juce::Colours::white, Colour (0xffbdc3c7) };
    }

    juce::Colour background, text, rowFill, rowOutline;
};

InsertSlots::InsertSlots (SpoolvaneDelayAudioProcessor& machine, SlotTarget busToShow, const juce::String& title)
    : Component (title),
      processor (machine),
      bus (busToShow)
{
    constexpr int pollMs = 200;

    setOpaque (true);
    setSize (panelWidth, panelHeight);
    // Fills the rows before the first paint, which would otherwise show them empty until the
    // timer's first tick.
    refresh();
    startTimer (pollMs);
}

InsertList InsertSlots::getInserts() const
{
    // Filtering a copy keeps the order but not the positions. If the list's inserts target tracks
    // 0, 1, 0, track 0 shows two rows, which are places 0 and 2 of busList. A row number must
    // therefore not be handed to the rack as an index.
    auto inserts = busList;

    if (bus.kind == SlotKind::trackInsert)
        std::erase_if (inserts, [this] (const auto& insert) { return insert->targetTrack != bus.index; });

    return inserts;
}

std::shared_ptr<InsertPlugin> InsertSlots::insertAt (int row) const
{
    const auto inserts = getInserts();
    // Also turns noRow, which is -1, into nullptr, so callers need not test for it.
    return juce::isPositiveAndBelow (row, (int) inserts.size()) ? inserts[(std::size_t) row] : nullptr;
}

void InsertSlots::refresh()
{
    std::vector<Row> current;

    for (const auto& insert : getInserts())
        current.push_back ({ insert->name, insert->bypass });

    // Stores the new rows and compares the old ones with them, so a poll that finds no change
    // costs no repaint.
    if (std::exchange (rows, current) != current)
        repaint();
}

void InsertSlots::mouseDown (const juce::MouseEvent& press)
{
    const auto row = insertRowAtY (press.y);

    // A press outside the rows starts moving the window. The dragger needs this call before
    // dragComponent can work in mouseDrag.
    if (row == noRow)
        dragger.startDraggingComponent (getTopLevelComponent(), press);
    else if (row == (int) getInserts().size())
        showPluginLibraryMenu (processor, *this, bus);
}

void InsertSlots::mouseDrag (const juce::MouseEvent& event)
{
    // The threshold counts just until a row drag has begun. After that the row follows the pointer
    // even back to where it started.
    if (! drag && event.getDistanceFromDragStart() < leastDragDistance)
        return;

    // Taken from where the button went down, not from the pointer, so a gesture keeps its row, or
    // keeps moving the window, wherever it goes.
    const auto row = insertRowAtY (event.getMouseDownY());

    if (row == noRow)
        return dragger.dragComponent (getTopLevelComponent(), event, nullptr);

    if (insertAt (row) != nullptr)
    {
        drag = Drag { row, event.y };
        repaint();
    }
}

void InsertSlots::mouseUp (const juce::MouseEvent& release)
{
    // The click that dismisses the menu also arrives here, and must not open it again.
    constexpr juce::uint32 menuRestMs = 250;
    // insertRowAtY looks at the height alone, so a release to the left or right of the panel has
    // to be ruled out here.
    const auto row = getLocalBounds().contains (release.getPosition()) ? insertRowAtY (release.y) : noRow;

    // Takes the drag and clears it in one step, so the release of a drag cannot also count as a
    // click.
    if (const auto ended = std::exchange (drag, std::nullopt))
    {
        swapRows (ended->row, row);
        // Needed even when nothing was swapped: refresh repaints for changed rows alone, and the
        // floating row would stay on screen.
        return repaint();
    }

    // If the menu closed at 10000 ms, a release at 10120 is ignored and one at 10300 counts. The
    // unsigned subtraction stays right when the counter wraps.
    const auto isClick = release.getDistanceFromDragStart() < leastDragDistance
                         && juce::Time::getMillisecondCounter() - lastSlotMenuTime >= menuRestMs;

    if (const auto insert = insertAt (row); isClick && insert != nullptr)
        showSlotMenu (insert);
}

void InsertSlots::swapRows (int first, int second)
{
    // A drop outside the rows, on an empty row or on the row itself swaps nothing. The rack gets
    // places in busList, found through the inserts themselves.
    if (const auto a = insertAt (first), b = insertAt (second); a != nullptr && b != nullptr && a != b)
        rack.swapInserts (bus.kind, indexIn (busList, a), indexIn (busList, b));

    refresh();
}

void InsertSlots::showSlotMenu (const std::shared_ptr<InsertPlugin>& insert)
{
    // The menu can outlive this component and the insert. The safe pointer then turns null, and
    // the weak one does not keep a removed insert alive.
    const auto onClosed = [safe = SafePointer (this), weak = std::weak_ptr (insert)] (int itemId)
    {
        if (auto* slots = safe.getComponent())
            slots->handleSlotMenuResult (weak.lock(), itemId);
    };

    makeBusInsertMenu (*insert).showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this), onClosed);
}

void InsertSlots::handleSlotMenuResult (const std::shared_ptr<InsertPlugin>& insert, int itemId)
{
    // Noted before the early return, so that a dismissed menu or one whose insert has gone starts
    // the rest period too.
    lastSlotMenuTime = juce::Time::getMillisecondCounter();

    if (! isInRack (rack, insert))
        return;

    if (itemId == unitItem::bypass)
        rack.setInsertBypass (*insert, ! insert->bypass);
    else if (itemId == unitItem::openEditor)
        showEditorOf (processor, insert);
    else if (itemId == unitItem::remove)
        rack.removeInsert (bus.kind, indexIn (busList, insert));

    refresh();
}

void InsertSlots::paint (juce::Graphics& g)
{
    const auto ink = Ink::current();
    g.fillAll (ink.background);

    g.setColour (ink.text);
    g.setFont (boldFont (16.0f));
    g.drawText (getName(), getLocalBounds().withHeight (titleHeight), juce::Justification::centred);

    g.setColour (ink.text.withAlpha (0.1f));
    g.fillRect (margin, titleHeight, getWidth() - 2 * margin, 1);

    for (int row = 0; row < numRows; ++row)
        paintRow (g, row, ink);

    // Painted last to lie on top of the other rows. The test guards the index into rows, which may
    // have shrunk during the drag if an insert was removed elsewhere.
    if (drag && drag->row < (int) rows.size())
        paintDraggedRow (g, ink);
}

void InsertSlots::paintRow (juce::Graphics& g, int row, const Ink& ink) const
{
    constexpr int stateWidth = 40;
    const auto area = areaOfRow (row);
    const auto isDropRow = drag && insertRowAtY (drag->pointerY) == row;

    g.setColour (ink.rowFill);
    g.fillRoundedRectangle (area.toFloat(), corner);
    g.setColour (isDropRow ? juce::Colours::orange.withAlpha (0.3f) : ink.rowOutline);
    g.drawRoundedRectangle (area.toFloat(), corner, isDropRow ? 2.0f : 1.0f);
    g.setFont (boldFont (14.0f));

    if (row >= (int) rows.size())
    {
        g.setColour (juce::Colours::grey);
        return g.drawText ("+ Add Insert", area, juce::Justification::centred);
    }

    const auto& [name, bypassed] = rows[(std::size_t) row];
    // Of the row's 240 pixels this leaves 225 for text, and the name gets 185 of them, so a long
    // name does not run into the state on the right.
    auto text = area.withTrimmedLeft (margin).withTrimmedRight (margin / 2);

    g.setColour (bypassed ? juce::Colours::red.withAlpha (0.5f) : juce::Colours::lightgreen.withAlpha (0.2f));
    g.fillRoundedRectangle (area.reduced (2).toFloat(), corner - 1.0f);

    g.setColour (ink.text.withAlpha (bypassed ? 0.6f : 1.0f));
    g.drawText (name, text.withTrimmedRight (stateWidth), juce::Justification::centredLeft);
    g.setFont (boldFont (12.0f));
    g.drawText (bypassed ? "[BYP]" : "[ON]", text, juce::Justification::centredRight);
}

void InsertSlots::paintDraggedRow (juce::Graphics& g, const Ink& ink) const
{
    // Centred on the pointer: at pointerY = 130 the row starts at 130 - 17 = 113, and trimming 2
    // pixels makes that 115.
    const auto area = areaOfRow (drag->row).withY (drag->pointerY - rowHeight / 2).reduced (2);

    g.setColour (ink.rowFill.overlaidWith (juce::Colours::lightgreen.withAlpha (0.5f)).withAlpha (0.9f));
    g.fillRoundedRectangle (area.toFloat(), corner);
    g.setColour (ink.text);
    g.setFont (boldFont (14.0f));
    g.drawText (rows[(std::size_t) drag->row].name, area, juce::Justification::centred);
}
} // namespace corvan
