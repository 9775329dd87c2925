/*
 * Shows the locators stored in the reel's state as rows, and turns the keys and names of those
 * rows into changes of the stored list. Each action reads the list afresh, alters that copy,
 * writes it back and calls showList. The timer runs showList too, four times a second, so a change
 * made elsewhere also reaches the screen. A row knows its locator only by index, which is why goTo
 * and edit check the index against the list they have just read.
 */
#include "tools/locators/LocatorsContent.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"
#include "tools/Card.h"

namespace corvan
{
namespace
{
constexpr int tickMs = 250;
constexpr int headerHeight = 56, noteHeight = 26, margin = 12;
constexpr float dimAlpha = 0.55f;

constexpr std::array presetNames { "Intro", "Verse", "Pre-Chorus", "Chorus", "Bridge", "Solo", "Breakdown", "Outro" };

ToolColours locatorColours()
{
    // The look can be null, so it is tested before its wireframe flag is read.
    if (const auto* look = minimalLook(); look != nullptr && look->wireframeMode)
        return { juce::Colours::black, phosphorGround, phosphorGreen, phosphorGreen };

    return ToolColours::inForce();
}
} // namespace

LocatorsContent::LocatorsContent (Engine& machine)
    : engine (machine),
      reelState (machine.parameters.parameterTree.state)
{
    dressAsConsoleKey (addButton, keyLook);
    addButton.onClick = [this] { showAddMenu(); };
    addAndMakeVisible (addButton);

    nowLabel.setFont (boldFont (15.0f));
    nowLabel.setJustificationType (juce::Justification::centredRight);
    addAndMakeVisible (nowLabel);

    viewport.setViewedComponent (&rowHolder, false);
    viewport.setScrollBarsShown (true, false);
    viewport.setWantsKeyboardFocus (false);
    addAndMakeVisible (viewport);

    setOpaque (true);
    setWantsKeyboardFocus (true);
    // Called once by hand so that the clock and the rows are filled without waiting 250 ms for the
    // first tick.
    timerCallback();
    startTimer (tickMs);
}

void LocatorsContent::showAddMenu()
{
    if (readLocators (reelState).size() >= maxLocators)
        return showNotice ("Locators",
                           "You've reached the maximum of " + juce::String (maxLocators) + " locators on this reel.",
                           juce::MessageBoxIconType::WarningIcon);

    juce::PopupMenu menu;

    // Capturing the bare pointer is enough: it points to a string literal, which outlives the
    // menu.
    for (const auto* name : presetNames)
        menu.addItem (name, [this, name] { addLocator (name); });

    menu.addSeparator();
    menu.addItem ("New Locator (rename after)", [this] { addLocator(); });

    // The choice arrives after this method has returned. The deletion check drops it if this
    // component has gone by then, since the actions use `this`.
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (addButton).withStandardItemHeight (36).withDeletionCheck (
            *this));
}

void LocatorsContent::addLocator (const juce::String& name)
{
    auto list = readLocators (reelState);
    // The number is the length before adding, plus one: with three locators the next is "Locator
    // 4". Names may repeat, as rows are told apart by index.
    list.push_back (
        { name.isEmpty() ? "Locator " + juce::String (list.size() + 1) : name, engine.reel.getPositionSeconds() });

    writeLocators (reelState, list);
    showList();
}

void LocatorsContent::renameLocator (std::size_t index, const juce::String& typed)
{
    // A name that is blank after trimming is not stored. The label already shows the typed text,
    // so showList puts the stored name back.
    if (const auto name = storableLocatorName (typed).trim(); name.isNotEmpty())
        edit (index, [&] (List& list) { list[index].name = name; });
    else
        showList();
}

void LocatorsContent::goTo (std::size_t index)
{
    // A stored position may lie beyond the tape that is loaded now: 95 s on a reel of 90 s goes to
    // 90 s.
    if (const auto list = readLocators (reelState); index < list.size())
        engine.reel.locateAllTracks (std::clamp (list[index].position, 0.0, engine.reel.getLengthSeconds()));
}

void LocatorsContent::edit (std::size_t index, const std::function<void (List&)>& change)
{
    // The change gets a fresh copy in which the index is known to be valid. The rows are refreshed
    // even when it was not, so that a row without a locator disappears.
    if (auto list = readLocators (reelState); index < list.size())
    {
        change (list);
        writeLocators (reelState, list);
    }

    showList();
}

void LocatorsContent::addRow()
{
    // Fixed for the row's whole life. When locator 1 of three is deleted, row 1 goes on to show
    // the former locator 2.
    const auto index = rows.size();
    auto& row = *rows.emplace_back (std::make_unique<LocatorRow> (keyLook, index % 2 == 1));

    const auto moveHere = [this, index] (List& list) { list[index].position = engine.reel.getPositionSeconds(); };
    const auto remove = [index] (List& list) { list.erase (list.begin() + (std::ptrdiff_t) index); };

    row.goButton.onClick = [this, index] { goTo (index); };
    row.setButton.onClick = [=, this] { edit (index, moveHere); };
    row.deleteButton.onClick = [=, this] { edit (index, remove); };
    // The reference stays good when `rows` grows, because the vector moves only the pointers and
    // not the rows themselves.
    row.nameLabel.onTextChange = [this, index, &row] { renameLocator (index, row.nameLabel.getText()); };

    rowHolder.addChildComponent (row);
    row.setColours (colours);
}

void LocatorsContent::showList()
{
    const auto list = readLocators (reelState);

    while (rows.size() < list.size())
        addRow();

    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // Rows show the time from the zero offset, not from the start of the tape: a position of
        // 75 s with an offset of 60 s shows as 15 s.
        const auto counterSeconds = list[i].position - engine.status.zeroOffsetSeconds;
        rows[i]->timeLabel.setText (formatLocatorTime (counterSeconds), juce::dontSendNotification);

        // Setting the text closes an open editor, so without this test the next tick would throw
        // away a name that is being typed.
        if (! rows[i]->nameLabel.isBeingEdited())
            rows[i]->nameLabel.setText (list[i].name, juce::dontSendNotification);
    }

    // The count is stored and compared in one step, so the layout runs only when it differs. The
    // repaint shows or removes the hint for an empty list.
    if (std::exchange (numShown, list.size()) != list.size())
    {
        layOutRows();
        repaint();
    }
}

void LocatorsContent::layOutRows()
{
    // Sized twice: the full height lets the viewport decide whether it needs a scroll bar, and the
    // second call takes the width left beside it.
    rowHolder.setSize (viewport.getWidth(), (int) numShown * LocatorRow::height);
    rowHolder.setSize (viewport.getMaximumVisibleWidth(), rowHolder.getHeight());

    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        rows[i]->setBounds (0, (int) i * LocatorRow::height, rowHolder.getWidth(), LocatorRow::height);
        rows[i]->setVisible (i < numShown);
    }
}

void LocatorsContent::applyColours()
{
    colours = locatorColours();
    nowLabel.setColour (juce::Label::textColourId, colours.textOnBackground);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, colours.textOnPlate.withAlpha (0.4f));

    for (auto& row : rows)
        row->setColours (colours);

    repaint();
}

void LocatorsContent::timerCallback()
{
    // Compared on each tick, so a change of colours is picked up even when lookAndFeelChanged is
    // not called.
    if (colours != locatorColours())
        applyColours();

    nowLabel.setText ("NOW  " + formatLocatorTime (engine.transport.getCounterSeconds()), juce::dontSendNotification);
    showList();
}

void LocatorsContent::resized()
{
    auto area = getLocalBounds().withTrimmedBottom (noteHeight);
    auto header = area.removeFromTop (headerHeight).reduced (margin, 8);

    nowLabel.setBounds (header.removeFromRight (110));
    addButton.setBounds (header.removeFromLeft (190));
    // Must come before layOutRows, which takes the width of the rows from the viewport.
    viewport.setBounds (area);
    layOutRows();
}

void LocatorsContent::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);
    g.setColour (colours.plate);
    g.fillRect (viewport.getBounds());
    g.setColour (colours.textOnBackground.withAlpha (0.18f));
    g.fillRect (0, headerHeight, getWidth(), 1);

    g.setColour (colours.textOnBackground.withAlpha (dimAlpha));
    g.setFont (plainFont (12.0f));
    g.drawText ("Locators are saved with the reel. Double-click a name to rename it.",
                getLocalBounds().removeFromBottom (noteHeight).reduced (margin, 0), juce::Justification::centredLeft);

    if (numShown == 0)
    {
        g.setColour (colours.textOnPlate.withAlpha (dimAlpha));
        g.setFont (plainFont (14.0f));
        g.drawFittedText ("No locators yet.\n\nWind the tape to a spot you care about\nand hit + ADD AT PLAYHEAD.",
                          viewport.getBounds(), juce::Justification::centred, 5);
    }
}
} // namespace corvan
