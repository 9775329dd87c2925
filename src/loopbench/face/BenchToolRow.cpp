/*
 * Builds the keys along the top of a bench's face and turns each press into a change of the shared
 * parts, a file action or a popup menu. What is on or off lives in the bench and the shared logic
 * rather than in the buttons, so handlers change it there first and then call refresh() to bring
 * the lamps into line. The menus answer later, when the row may be gone, so their callbacks check
 * for that before touching it.
 */
#include "loopbench/face/BenchToolRow.h"

#include "loopbench/LoopBin.h"
#include "loopbench/LoopKnobs.h"

namespace corvan
{
namespace
{
/** Where the middle of the FORMAT caption lies on the face. */
constexpr float formatCaptionY = 131.0f;

// Ids start at 1 because JUCE answers 0 for a menu closed without a choice.
enum LinkItem
{
    syncTransportItem = 1,
    syncSpeedItem
};
} // namespace

BenchToolRow::BenchToolRow (BenchParts& benchParts, BenchFileActions* fileActions)
    : parts (benchParts),
      files (fileActions)
{
    auto& look = parts.keyLook;

    setUpKey (*this, help, "?", "How the bench works. Every control, plus the menus you only get by right-clicking.",
              look);
    setUpKey (*this, importLoop, "IMPORT",
              "Load a saved loop file, or any audio file. Audio lets you pick the section you want, and that becomes "
              "the loop.",
              look);
    setUpKey (*this, exportLoop, "EXPORT",
              "Bounce the loop faster than real time: onto a track, out to a WAV, or to a loop file with every "
              "setting saved.",
              look);
    setUpKey (*this, loopBin, LoopBin::keyCaption,
              "Save this loop with all its settings, or load and delete saved ones.", look);
    setUpKey (*this, brush, "BRUSH: OFF",
              "Pick a defect, then draw on the tape to paint it in. The menu also clears them.", look);
    setUpKey (*this, seam, "SEAM", "Add a splice at the loop join, so it ticks once per lap like a real spliced loop.",
              look);
    setUpKey (*this, half, "0.5x", "Slow the tape to half speed, like a tape stop. Press again to come back up.", look);
    setUpKey (*this, twice, "2x", "Wind the tape up to double speed. Press again to come back down.", look);
    setUpKey (*this, link, "LINK",
              "Start this bench together with the other linked ones. Right-click for sync options.", look, true);

    half.setComponentID ("HALF");
    twice.setComponentID ("DOUBLE");

    // The four file handlers below use files without checking it, so they rely on these keys
    // staying disabled while it is null.
    for (auto* key : { &help, &importLoop, &exportLoop, &loopBin })
        key->setEnabled (files != nullptr);

    help.onClick = [this] { files->showHelp(); };
    importLoop.onClick = [this] { files->chooseImportFile(); };
    exportLoop.onClick = [this] { files->showExportMenu (exportLoop); };
    loopBin.onClick = [this] { files->showLoopBinMenu (loopBin); };
    brush.onClick = [this] { showBrushMenu(); };

    seam.onClick = [this]
    {
        // SEAM is not a toggling key: the press flips the bench's flag, and refresh() lights the
        // key from it. The flag changes before updateLoopSeam(), which is given no value of its
        // own.
        parts.state.seam = ! parts.state.seam;
        parts.state.updateLoopSeam();
        refresh();

        if (onTapeChanged)
            onTapeChanged();
    };

    half.onClick = [this]
    {
        parts.keys.pressHalfSpeed();
        refresh();
    };
    twice.onClick = [this]
    {
        parts.keys.pressDoubleSpeed();
        refresh();
    };

    // LINK is the one toggling key in this row. JUCE has already flipped it when onClick runs, so
    // the handler passes on the new state.
    link.setToggleState (parts.host.link, juce::dontSendNotification);
    link.onClick = [this] { parts.keys.setLink (link.getToggleState()); };
    link.onRightPress = [this] { showLinkMenu(); };

    // Item ids are the stored format plus one, since a combo box keeps id 0 for nothing selected.
    // Choosing Cassette, id 4, stores 3.
    format.addItem (juce::String ("1\" Master"), 1);
    format.addItem (juce::String ("1/2\" Studio"), 2);
    format.addItem (juce::String ("1/4\" Home"), 3);
    format.addItem ("Cassette", 4);
    format.setJustificationType (juce::Justification::centred);

    // Only the bench's first face sets the default; a later one shows the format the bench already
    // holds.
    if (parts.firstFace)
        parts.state.tapeFormat = defaultTapeFormat;

    // Clamped before the one is added, so that a stored value out of range still selects an item:
    // 0 gives id 1, and so does -1.
    format.setSelectedId (juce::jlimit (0, lastTapeFormat, parts.state.tapeFormat.get()) + 1,
                          juce::dontSendNotification);
    format.onChange = [this] { parts.state.tapeFormat = format.getSelectedId() - 1; };
    addAndMakeVisible (format);
    setUpLabel (*this, formatLabel, "FORMAT", juce::Justification::centredRight);

    parts.state.updateLoopSeam();
    refresh();
}

// The look belongs to parts, and JUCE wants no component to be using a look when that look is
// destroyed, so each key lets go of it here. The list is typed as Button pointers because LINK is
// a MenuKey and the others are TextButtons.
BenchToolRow::~BenchToolRow()
{
    for (auto* key : std::initializer_list<juce::Button*> { &help, &importLoop, &exportLoop, &loopBin, &brush, &seam,
                                                            &half, &twice, &link })
        key->setLookAndFeel (nullptr);
}

// Sets the lamps without notifying, so it can be called from inside the click handlers without
// setting them off again.
void BenchToolRow::refresh()
{
    const auto lamps = parts.keys.getLamps();
    showLit (half, lamps.halfSpeed);
    showLit (twice, lamps.doubleSpeed);
    showLit (seam, parts.state.seam);
    showLit (link, parts.host.link);
    showLit (brush, parts.brush.isChosen());

    if (const auto text = parts.brush.getKeyText(); brush.getButtonText() != text)
        brush.setButtonText (text);
}

// For when something other than this row has changed the bench. It also reselects the format,
// silently, so that onChange does not write the value back.
void BenchToolRow::refreshFromBench()
{
    format.setSelectedId (juce::jlimit (0, lastTapeFormat, parts.state.tapeFormat.get()) + 1,
                          juce::dontSendNotification);
    refresh();
}

void BenchToolRow::showBrushMenu()
{
    using enum DefectBrush::Kind;
    // A kind's own number serves as its menu id, so the kinds listed here must be nonzero and
    // differ from offItem and clearAllItem. The one int given to choose() then tells all the items
    // apart.
    const auto kind = parts.brush.getKind();
    const auto item = [kind] (DefectBrush::Kind k) { return std::pair { (int) k, kind == k }; };

    juce::PopupMenu menu;
    menu.addSectionHeader ("Defect Brush");
    menu.addItem (DefectBrush::offItem, "Off", true, kind == off);

    for (const auto& [text, k] :
         { std::pair { "Dropout", dropout }, std::pair { "Crinkle", crinkle }, std::pair { "Flutter", flutter },
           std::pair { "Drag (Tension)", drag }, std::pair { "Splice (Razor)", splice } })
    {
        const auto [id, ticked] = item (k);
        menu.addItem (id, text, true, ticked);
    }

    menu.addSeparator();
    menu.addItem ((int) erase, "Erase", true, kind == erase);
    menu.addSeparator();
    menu.addItem (DefectBrush::clearAllItem, "Clear All Defects");

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&brush),
                        [safe = juce::Component::SafePointer (this)] (int chosen)
                        {
                            // The pointer is null if the row was destroyed while the menu was
                            // open, and 0 means the menu was dismissed.
                            if (safe == nullptr || chosen <= 0)
                                return;

                            // The brush takes the choice first, because trim and refresh() are
                            // both given what isChosen() says afterwards.
                            safe->parts.brush.choose (chosen);
                            safe->parts.trim.setBrushChosen (safe->parts.brush.isChosen());
                            safe->refresh();

                            if (safe->onTapeChanged)
                                safe->onTapeChanged();
                        });
}

void BenchToolRow::showLinkMenu()
{
    juce::PopupMenu menu;
    menu.addItem (syncTransportItem, "Sync Transport (Play / Rec / SOS / Stop)", true, parts.host.syncTransport);
    menu.addItem (syncSpeedItem, "Sync Speed (0.5x / 2x)", true, parts.host.syncSpeed);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&link),
                        [safe = juce::Component::SafePointer (this)] (int chosen)
                        {
                            // A dismissed menu gives 0, which matches neither item below. No
                            // refresh is needed, as the ticks are read afresh each time the menu
                            // opens.
                            if (safe == nullptr)
                                return;

                            if (chosen == syncTransportItem)
                                safe->parts.keys.toggleSyncTransport();
                            else if (chosen == syncSpeedItem)
                                safe->parts.keys.toggleSyncSpeed();
                        });
}

void BenchToolRow::restyle (const BenchPalette& palette)
{
    // An alpha of 217 out of 255 is about 85 percent opacity. Only this caption follows the
    // palette; the FORMAT box keeps fixed colours.
    formatLabel.setColour (juce::Label::textColourId, palette.softTextOnFace (217, formatCaptionY));
    formatLabel.setFont (benchFont (14.0f));

    format.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff0a0a0a));
    format.setColour (juce::ComboBox::textColourId, juce::Colour (0xffffb74d));
    format.setColour (juce::ComboBox::outlineColourId, juce::Colours::black);
    // The text's colour at about 70 percent opacity, as 0xb2 is 178 of 255.
    format.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xb2ffb74d));
}

void BenchToolRow::resized()
{
    place (help, { 401, 12, 38, 38 });
    place (importLoop, { 451, 12, 168, 38 });
    place (exportLoop, { 631, 12, 168, 38 });
    place (link, { 18, 94, 110, 20 });
    place (loopBin, { 256, 64, 120, 28 });
    place (brush, { 384, 64, 156, 28 });
    place (seam, { 548, 64, 76, 28 });
    place (half, { 632, 64, 48, 28 });
    place (twice, { 686, 64, 48, 28 });
    // The middle of this rectangle, 118 + 26 / 2 = 131, is formatCaptionY. Move the two together,
    // or restyle() picks the colour for another height.
    place (formatLabel, { 462, 118, 78, 26 });
    place (format, { 548, 116, 190, 30 });
}
} // namespace corvan
