/*
 * Lays out the panel of one effect: a title, a display if the effect's type has one, and a cell
 * for each of its controls. The constructor builds the display and the cells first, because the
 * panel's size is worked out from them, and resized then shares out the width that is left over.
 * After that a timer has the cells and the display follow the effect, so changes made elsewhere
 * show up. Cells stand in a single row, except for the equalizer, whose consecutive controls are
 * stacked in columns.
 */
#include "editors/effects/EffectPanel.h"

#include "appearance/Fonts.h"
#include "appearance/ScaledImages.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "editors/effects/EqualizerDisplay.h"
#include "editors/effects/PanelInk.h"
#include "editors/effects/ReductionMeter.h"
#include "editors/effects/TunerDisplay.h"

namespace corvan
{
namespace
{
constexpr int narrowestWidth = 480, equalizerWidth = 720;
constexpr int sideMargin = 56, topMargin = 24, bottomMargin = 30, titleHeight = 68, gap = 10;
constexpr int cellHeight = 106, stackedCellHeight = 92;
constexpr int controlsPerBand = 3;
constexpr int refreshHz = 30;

// Goes by the effect's actual class. Null is an ordinary result and means a panel without a
// display, so each use of the display tests for it.
std::unique_ptr<EffectDisplay> makeDisplay (Effect& effect, Engine& engine)
{
    if (auto* compressor = dynamic_cast<Compressor*> (&effect))
        return std::make_unique<ReductionMeter> (*compressor);

    if (auto* tuner = dynamic_cast<BasicTuner*> (&effect))
        return std::make_unique<TunerDisplay> (*tuner);

    if (auto* equalizer = dynamic_cast<EqualizerEngine*> (&effect))
        return std::make_unique<EqualizerDisplay> (*equalizer, engine.changes, engine.rack.host.sampleRate);

    return nullptr;
}

/** Panels come in many shapes, so the picture's corners keep their size and only what lies between them stretches. */
void drawFaceplate (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> area)
{
    constexpr int cornerWidth = 72, cornerHeight = 80;
    constexpr float cornerShareOfWidth = 0.125f, cornerShareOfHeight = 0.275f;

    // Cuts a length into corner, middle and corner: 480 with a corner of 72 gives cuts at 0, 72,
    // 408 and 480, so the middle third is 336 long.
    const auto third = [] (int index, int length, int corner)
    {
        const int cuts[] = { 0, corner, length - corner, length };
        return juce::Range (cuts[index], cuts[index + 1]);
    };

    const auto patch = [&] (int index, juce::Rectangle<int> whole, int width, int height)
    {
        // The nine patches count row by row: index 5 is column 2, row 1, the right edge.
        const auto across = third (index % 3, whole.getWidth(), width),
                   down = third (index / 3, whole.getHeight(), height);
        return juce::Rectangle (across.getStart(), down.getStart(), across.getLength(), down.getLength());
    };

    const auto source = picture.getBounds();
    // The picture's corners are a share of its own size, so a picture 800 wide has corners of 100,
    // which are drawn 72 wide on a panel of any width.
    const auto sourceWidth = source.proportionOfWidth (cornerShareOfWidth);
    const auto sourceHeight = source.proportionOfHeight (cornerShareOfHeight);

    for (int i = 0; i < 9; ++i)
        drawShrunk (g, picture, patch (i, source, sourceWidth, sourceHeight),
                    patch (i, area, cornerWidth, cornerHeight).toFloat());
}

Parameter* parameterBehind (const Control& wanted, Effect& effect, const EffectRack& rack)
{
    // Compares addresses, as it is this very control that is wanted and not one with equal values.
    // Null means that the control has no parameter behind it, and its cell then edits the control
    // itself.
    for (const auto [control, parameter] : rack.returnControlsOf (effect.settings))
        if (&control == &wanted)
            return &parameter;

    return nullptr;
}
} // namespace

EffectPanel::EffectPanel (Engine& engine, std::shared_ptr<InsertPlugin> entryToEdit, bool isOnAuxReturn)
    : entry (std::move (entryToEdit)),
      display (makeDisplay (*entry->effect, engine))
{
    for (auto* control : entry->effect->getControls())
    {
        auto* parameter = isOnAuxReturn ? parameterBehind (*control, *entry->effect, engine.rack.effects) : nullptr;
        addAndMakeVisible (cells.add (std::make_unique<ControlCell> (*control, parameter, engine.changes, keyLook)));
    }

    if (display != nullptr)
        addAndMakeVisible (*display);

    const auto isStacked = getNumRows() > 1;
    const auto width = isStacked ? equalizerWidth : std::max (narrowestWidth, getCellsWidth() + 2 * sideMargin);
    // Takes the display's own height, so a display must have set its size by the time it is
    // constructed.
    const auto displayHeight = display != nullptr ? display->getHeight() + gap : 0;
    const auto cellsHeight = getNumRows() * (isStacked ? stackedCellHeight : cellHeight);

    setOpaque (true);
    setSize (width, titleHeight + displayHeight + cellsHeight + bottomMargin);
    skin->addChangeListener (this);
    startTimerHz (refreshHz);
}

EffectPanel::~EffectPanel()
{
    skin->removeChangeListener (this);
}

int EffectPanel::getNumRows() const noexcept
{
    // In the equalizer, cells 0 to 2 form the first column, 3 to 5 the second, and so on. The
    // loops here and in resized rely on its controls coming in that order and in whole groups of
    // three.
    return entry->type == EffectType::equalizer ? controlsPerBand : 1;
}

int EffectPanel::getCellsWidth() const
{
    auto width = 0;

    // The first cell of a column stands for the width of the whole column.
    for (int i = 0; i < cells.size(); i += getNumRows())
        width += cells[i]->getPreferredWidth();

    return width;
}

void EffectPanel::paint (juce::Graphics& g)
{
    const auto* minimal = minimalLook();
    const auto ink = PanelInk::current();

    // The panel is opaque, so it must cover all of its area itself, whatever the faceplate leaves
    // transparent.
    g.fillAll (minimal != nullptr ? minimal->palette.cChassis1 : juce::Colours::black);

    if (minimal == nullptr)
        drawFaceplate (g, skinDevicePanelImage (false), getLocalBounds());

    const auto title =
        getLocalBounds().reduced (sideMargin, 0).removeFromTop (titleHeight - gap).withTrimmedTop (topMargin);

    g.setColour (ink.title);
    g.setFont (boldFont (19.0f).withExtraKerningFactor (0.08f));
    g.drawText (entry->name.toUpperCase(), title, juce::Justification::centredLeft);
    g.setOpacity (0.35f);
    g.drawHorizontalLine (title.getBottom(), (float) title.getX(), (float) title.getRight());
}

void EffectPanel::resized()
{
    auto area = getLocalBounds().reduced (sideMargin, 0).withTrimmedTop (titleHeight).withTrimmedBottom (bottomMargin);

    if (display != nullptr)
    {
        display->setBounds (area.removeFromTop (display->getHeight()));
        area.removeFromTop (gap);
    }

    const auto rowHeight = area.getHeight() / getNumRows();
    // The spare width divided by the number of columns, which is the cell count over the rows.
    // Twelve cells in three rows make four columns, so 224 spare pixels give each column 56 more,
    // with its cells centred in it.
    const auto slack = (area.getWidth() - getCellsWidth()) * getNumRows() / cells.size();

    for (int first = 0; first < cells.size(); first += getNumRows())
    {
        const auto width = cells[first]->getPreferredWidth();
        auto column = area.removeFromLeft (width + slack).withSizeKeepingCentre (width, area.getHeight());

        for (int row = 0; row < getNumRows(); ++row)
            cells[first + row]->setBounds (column.removeFromTop (rowHeight));
    }
}

void EffectPanel::timerCallback()
{
    for (auto* cell : cells)
        cell->follow();

    if (display != nullptr)
        display->follow();
}
} // namespace corvan
