/*
 * Shows the MIDI map as a scrolling list of rows, between a painted header and a monitor of
 * incoming events. The rows hold copies of the map's bindings, so a change in the map posts a
 * rebuild that replaces them all. A timer compares the log's event count with the last one seen,
 * lights the rows of the newest event and lets the light fade. Callbacks that can arrive after the
 * window has closed test a weak reference first.
 */
#include "settings/midimap/MidiMapContent.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"
#include "settings/MidiNames.h"

namespace corvan
{
namespace
{
// The monitor's limit holds 30 pixels of heading and margins and four lines of 15, which is 90 of
// its 92.
constexpr int headerLimit = 44, monitorLimit = 92, lineHeight = 15, linesShown = 4, tickMs = 66;

const juce::Colour background { 0xff121416 }, headerBand { 0xff1a1d20 }, monitorBand { 0xff0d0f10 },
    blockedText { 0xffd9a441 }, passedText { 0xff7fc98a };

int headerHeightOf (const juce::Component& content)
{
    return std::min (content.getHeight(), headerLimit);
}

// The header is served first and the monitor gets what is left: a content 100 high has 44 of
// header and 56 of monitor.
int monitorHeightOf (const juce::Component& content)
{
    return std::min (content.getHeight() - headerHeightOf (content), monitorLimit);
}
} // namespace

MidiMapContent::MidiMapContent (Engine& engineToShow)
    : engine (engineToShow),
      transfer (engine.midi.map, [this] { return getNumRows(); })
{
    viewport.setViewedComponent (&holder, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);

    fileButton.setLookAndFeel (&look);
    fileButton.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    fileButton.setTooltip ("Save this map to a file, load one back, or clear everything.");
    fileButton.onClick = [this] { showHeaderMenu(); };
    addAndMakeVisible (fileButton);

    // The rebuild is posted, not run here, because it destroys every row, and a change can start
    // inside a row's own pass mode box. The weak reference covers a window that closes before the
    // message arrives.
    engine.midi.map.onMidiMapChanged = [self = juce::WeakReference (this)]
    {
        juce::MessageManager::callAsync (
            [self]
            {
                if (self != nullptr)
                    self->rebuildRows();
            });
    };

    // Events logged before the window opened count as seen, so they light no row.
    lastSeenCount = engine.midi.log.getCount();
    rebuildRows();
    startTimer (tickMs);
}

MidiMapContent::~MidiMapContent()
{
    // The handler sits in the engine's map and would otherwise stay there after this has gone. The
    // rows are cleared while look still exists, because their children point to it.
    engine.midi.map.onMidiMapChanged = nullptr;
    stopTimer();
    rows.clear();
    fileButton.setLookAndFeel (nullptr);
}

void MidiMapContent::rebuildRows()
{
    rows.clear();

    for (const auto& binding : engine.midi.map.getMidiBindings())
        holder.addAndMakeVisible (*rows.emplace_back (std::make_unique<MidiMapRow> (engine, binding, look)));

    layoutRows();
    repaint();
}

void MidiMapContent::showHeaderMenu()
{
    const auto hasRows = ! rows.empty();

    juce::PopupMenu menu;
    menu.setLookAndFeel (&look);
    menu.addSectionHeader (rows.size() == 1 ? "1 mapping" : juce::String (rows.size()) + " mappings");
    menu.addItem (exportItem, "Export Mappings...", hasRows);
    menu.addItem (importItem, "Import Mappings...");
    menu.addSeparator();
    menu.addItem (clearItem, "Clear All Mappings", hasRows);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (fileButton).withStandardItemHeight (28),
                        [self = juce::WeakReference (this)] (int chosen)
                        {
                            if (self == nullptr)
                                return;

                            // A menu dismissed without a choice gives 0, which matches no item
                            // because the items count from 1.
                            if (chosen == exportItem)
                                self->transfer.exportMappings();
                            else if (chosen == importItem)
                                self->transfer.importMappings();
                            else if (chosen == clearItem)
                                self->confirmClearAll();
                        });
}

void MidiMapContent::confirmClearAll()
{
    auto question = showSafeMessageBox ("Clear All MIDI Mappings",
                                        "Every MIDI mapping in Corvan will be removed. This cannot be undone.\n\n"
                                        "Export them first if you might want them back.",
                                        juce::MessageBoxIconType::WarningIcon);
    question->addConfirmAndCancel ("Clear All");

    showAlert (std::move (question),
               [self = juce::WeakReference (this)] (int answer)
               {
                   if (self != nullptr && answer == 1)
                       self->engine.midi.map.clearMidiBindings();
               });
}

void MidiMapContent::resized()
{
    const auto header = headerHeightOf (*this), monitor = monitorHeightOf (*this);
    viewport.setBounds (10, header + 6, getWidth() - 20, std::max (0, getHeight() - header - monitor - 12));

    // paintMonitor ends its text 176 pixels from the right edge, so the button's corner, at most
    // 150 wide, stays free of it.
    const auto corner = juce::Rectangle (getWidth() - std::min (getWidth(), 150), getHeight() - monitor,
                                         std::min (getWidth(), 150), monitor);
    fileButton.setBounds (juce::Rectangle (124, 32).withCentre (corner.getCentre()));
    layoutRows();
}

void MidiMapContent::layoutRows()
{
    // Twelve pixels are kept free at the right, beside the rows. In a viewport 760 by 412 the rows
    // are 748 wide; twelve of them fit (408), and a thirteenth makes the holder 442 high, so the
    // view scrolls.
    const auto width = std::max (10, viewport.getWidth() - 12);
    holder.setSize (width, std::max (viewport.getHeight(), (int) rows.size() * MidiMapRow::height));

    for (auto [index, row] = std::pair { 0, rows.begin() }; row != rows.end(); ++index, ++row)
        (*row)->setBounds (0, MidiMapRow::height * index, width, MidiMapRow::height);
}

void MidiMapContent::timerCallback()
{
    if (const auto count = engine.midi.log.getCount(); count != lastSeenCount)
    {
        lastSeenCount = count;
        // Only the newest event is looked at, however many came since the last tick. Its key is
        // tried as logged and as midiCodeOf gives it, so a binding stored in either form lights
        // up. Several rows may share a key, and then each one flashes.
        const auto newest = engine.midi.log.getEvent (count - 1).key;

        for (auto& row : rows)
            if (row->getKey() == newest || row->getKey() == midiCodeOf (newest))
                row->flash();

        repaint();
    }

    // This also runs in the tick that lit a row, so a flash is first painted at 0.92.
    for (auto& row : rows)
        row->fade();
}

void MidiMapContent::paint (juce::Graphics& g)
{
    const auto header = headerHeightOf (*this), monitor = monitorHeightOf (*this);

    g.fillAll (background);
    g.setColour (headerBand);
    g.fillRect (0, 0, getWidth(), header);
    paintColumnHeads (g, header);

    if (rows.empty())
    {
        g.setColour (juce::Colours::white.withAlpha (0.45f));
        g.setFont (plainFont (14.0f));
        g.drawFittedText ("Nothing mapped yet.\n\nClick MIDI LEARN in the header, click a control, then move a knob "
                          "or press a key on your controller.",
                          60, 44, getWidth() - 120, getHeight() - 136, juce::Justification::centred, 6);
    }

    paintMonitor (g, { 0, getHeight() - monitor, getWidth(), monitor });
}

void MidiMapContent::paintColumnHeads (juce::Graphics& g, int headerHeight) const
{
    // Laid out as a row is, from the right: removal, pass mode, then the two labels.
    auto width = getWidth() - 36;
    // Each part takes at most what is left, so no width falls below 0 in a narrow window. At 780
    // wide, 744 becomes 706 without the removal key, 550 without the box and 540 after the gap, of
    // which the source takes 200.
    width -= std::min (width, 38);
    const auto comboWidth = std::min (width, 156);
    width -= comboWidth;
    const auto comboX = width + 18;
    width -= std::min (width, 10);
    const auto sourceWidth = std::min (width / 2, 200);

    g.setColour (juce::Colours::white.withAlpha (0.85f));
    g.setFont (boldFont (12.0f));

    const auto head = [&] (const char* text, int x, int columnWidth)
    { g.drawText (text, x, 22, columnWidth, headerHeight - 22, juce::Justification::centredLeft); };

    head ("CONTROL", 18, sourceWidth);
    head ("DOES WHAT", 18 + sourceWidth, width - sourceWidth);
    head ("INSTRUMENTS", comboX, comboWidth);
}

void MidiMapContent::paintMonitor (juce::Graphics& g, juce::Rectangle<int> band) const
{
    const auto top = band.getY();

    g.setColour (monitorBand);
    g.fillRect (band);
    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.fillRect (band.withHeight (1));

    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.setFont (boldFont (11.0f));
    g.drawText ("INCOMING MIDI", 16, top + 8, getWidth() - 192, 14, juce::Justification::centredLeft);

    const auto count = engine.midi.log.getCount();

    // The return also guards the reads below: count is unsigned, so count - 1 would wrap round at
    // 0.
    if (count == 0)
    {
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.setFont (plainFont (12.0f));
        g.drawText ("Waiting for your controller...", 16, top + 22, getWidth() - 192, band.getHeight() - 30,
                    juce::Justification::topLeft);
        return;
    }

    // The count is cut to 32 before the cast, so a large one can't turn negative. A band 92 high
    // has room for (92 - 30) / 15 = 4 lines; a very low band gives 0 or less, and the loop does
    // not run.
    const auto lines = std::min ({ (band.getHeight() - 30) / lineHeight, linesShown, (int) std::min (count, 32u) });
    g.setFont (plainFont (12.0f));

    for (int line = 0; line < lines; ++line)
    {
        const auto event = engine.midi.log.getEvent (count - 1 - (unsigned) line);
        const auto text = describeMidiSource (event.key) + "  =  " + juce::String (event.value)
                          + (event.blocked ? "      blocked (a mapping took it)" : "      passed to instruments");

        g.setColour ((event.blocked ? blockedText : passedText).withAlpha (line == 0 ? 1.0f : 0.55f - 0.12f * line));
        g.drawText (text, 16, top + 22 + line * lineHeight, getWidth() - 192, lineHeight,
                    juce::Justification::centredLeft);
    }
}
} // namespace corvan
