/*
 * Lets the user set a stretch of tape and send it to a mixdown, stems, a live recording or a
 * bounce back to tape. The range object holds the truth: the bars and the marker key write to it,
 * and showRange copies it back to both bars. The timed jobs work on a copy of the range taken when
 * the chooser or dialog is opened, so later changes to the bars do not reach them.
 */
#include "tools/transfer/ExportPanel.h"

#include "appearance/Fonts.h"
#include "tools/transfer/BounceDialog.h"

namespace corvan
{
namespace
{
constexpr auto headGapTooltip =
    "Lines the exported file up with the IN point you selected. The tape's repro head reads behind the write head, so "
    "with this off the export is late by the HEAD GAP setting and loses that much off the end. Does not change the "
    "sound.";
} // namespace

ExportPanel::ExportPanel (SpoolvaneDelayAudioProcessor& machine, std::function<void()> close)
    : Card ("CANCEL", std::move (close)),
      processor (machine),
      engine (machine.engine),
      range (engine),
      useMarkers (engine.status, { "USE IN / OUT MARKERS", "Set the range from the tape's IN and OUT markers",
                                   "Set IN and OUT markers on the tape first" }),
      headGapCompensation ("HEAD GAP COMPENSATION", headGapTooltip, engine.settings.exportAlignToInPoint)
{
    // Both bars share one set-up and differ only in the setter that receives their value.
    setUpBar (startTime, &ExportRange::setStart);
    setUpBar (endTime, &ExportRange::setEnd);
    showRange();

    for (auto* key : std::initializer_list<juce::Button*> { &useMarkers, &headGapCompensation, &offlineButton,
                                                            &stemsButton, &bounceButton, &liveButton })
        addKey (*key);

    useMarkers.onMarkers = [this] (juce::Range<double> markers)
    {
        range.setStart (markers.getStart());
        range.setEnd (markers.getEnd());
        // Saved once, after both ends are in place. The bars are then refreshed without
        // notification, so their own handlers do not save again.
        range.save();
        showRange();
    };

    headGapCompensation.onClick = [this]
    {
        engine.settings.exportAlignToInPoint = headGapCompensation.getToggleState();
        engine.settings.saveGlobalSettings();
    };

    offlineButton.onClick = [this] { chooseMixdownFile (Mixdown::offline); };
    liveButton.onClick = [this] { chooseMixdownFile (Mixdown::live); };
    stemsButton.onClick = [this] { chooseStemFolder(); };
    bounceButton.onClick = [this] { showBounceToTapeDialog(); };

    setSize (400, 460);
}

void ExportPanel::setUpBar (SecondSnapSlider& bar, void (ExportRange::*setter) (double))
{
    // The slider holds tape seconds, and only its text is counted from the zero offset. With the
    // offset at 10, a value of 75 reads "01:05.000", and typing "01:05" gives 65 + 10 = 75. The
    // offset is held by reference, so each conversion uses its current value.
    const auto& zero = engine.status.zeroOffsetSeconds;
    bar.textFromValueFunction = [&zero] (double seconds) { return formatTimeBoxText (seconds - zero); };
    bar.valueFromTextFunction = [&zero] (const juce::String& text) { return parseTimeBoxText (text) + zero; };
    // The text functions were only just set, so the box has to be written again with them.
    bar.updateText();

    bar.onDragEnd = [this] { range.save(); };

    bar.onValueChange = [this, &bar, setter]
    {
        (range.*setter) (bar.getValue());
        // Reads both bars back from the range, so that they show what it holds after the setter
        // has run.
        showRange();

        // A drag changes the value many times and is saved once, by onDragEnd. A typed value comes
        // with no button down and is saved here.
        if (! bar.isMouseButtonDown (true))
            range.save();
    };

    addAndMakeVisible (bar);
}

void ExportPanel::showRange()
{
    // Without dontSendNotification, setting a bar would run its onValueChange, which calls this
    // method again.
    startTime.setValue (range.get().getStart(), juce::dontSendNotification);
    endTime.setValue (range.get().getEnd(), juce::dontSendNotification);
    repaint();
}

void ExportPanel::chooseMixdownFile (Mixdown kind, bool forLounge)
{
    // The range is copied now, before the chooser opens, but a live mixdown is started without it.
    const auto start = [this, kind, forLounge, seconds = range.get()] (const juce::File& target)
    {
        // On failure no job starts and the reason is reported. The panel closes either way.
        if (const auto own = openExportFolder (processor, target.getParentDirectory()); own.status.failed())
            reportFailure (kind == Mixdown::live ? "Mixdown Failed" : "Export Failed", own.status);
        else if (kind == Mixdown::live)
            startLiveMixdown (processor.liveBounce, target, own.folder);
        else if (forLounge)
            startLoungeMixdown (engine, target, own.folder, seconds,
                                [upload = onLoungeUpload] (const juce::File& rendered)
                                { showUploadPrompt (rendered, upload); });
        else
            startMixdown (engine, target, own.folder, seconds);

        onClose();
    };

    // The renderer writes Ogg Vorbis for a name ending ".ogg", and the chooser forces the proposal's extension.
    auto proposal = proposedMixdownFile (processor);

    if (forLounge && kind == Mixdown::offline)
        proposal = proposal.withFileExtension (".ogg");

    // The proposed folder is created first, so that the chooser has a real place to open in.
    proposal.getParentDirectory().createDirectory();
    picker.chooseToSave (kind == Mixdown::live ? "Live Bounce Output" : "Export Mix", proposal, start, onClose);
}

void ExportPanel::chooseStemFolder()
{
    // Follows the same course as a mixdown: copy the range, open the export folder, start or
    // report, then close.
    const auto start = [this, seconds = range.get()] (const juce::File& folder)
    {
        if (const auto own = openExportFolder (processor, folder); own.status.failed())
            reportFailure ("Stem Export Failed", own.status);
        else
            startStemExport (engine, own.folder, seconds);

        onClose();
    };

    picker.chooseFolderToFill ("Select Destination Folder for Stems", proposedStemsFolder (processor), start, onClose);
}

void ExportPanel::showBounceToTapeDialog()
{
    auto dialog = std::make_unique<BounceDialog> (engine, bounceIncludesAux);

    // Ownership of the dialog passes to showAlert below, so the answer handler keeps only a weak
    // pointer to it.
    const SafePointer asked (dialog.get());

    const auto onAnswer = [self = SafePointer (this), asked, seconds = range.get()] (int answer)
    {
        // The answer arrives later, when the panel or the dialog may already be gone.
        if (self == nullptr || asked == nullptr)
            return;

        const auto request = asked->getRequest (seconds);
        // Stored before the answer is examined, so the aux choice carries over to the next dialog
        // even after a cancel.
        self.getComponent()->bounceIncludesAux = request.includeAuxReturns;

        if (answer == 1)
            self.getComponent()->bounce (request);
    };

    showAlert (std::move (dialog), onAnswer);
}

void ExportPanel::bounce (const BounceRequest& request)
{
    // Holds the panel weakly, because it may have been closed by the time the bounce calls back.
    const auto closeIfOpen = [self = SafePointer (this)]
    {
        if (self != nullptr)
            self->onClose();
    };

    startBounceToTape (engine, request, closeIfOpen);
}

void ExportPanel::resized()
{
    startTime.setBounds (38, 104, getWidth() - 76, 34);
    endTime.setBounds (startTime.getBounds().withY (176));
    useMarkers.setBounds (58, 240, getWidth() - 116, 30);
    headGapCompensation.setBounds (useMarkers.getBounds().withY (276));

    constexpr int columnPitch = 166, rowPitch = 40;
    // Two keys of 152 set 166 apart span 318, which centres the pair: at a width of 400 they start
    // at 41 and 207. The close key moves half a pitch to 124 and so sits in the middle of the
    // third row.
    const juce::Rectangle first ((getWidth() - 318) / 2, 330, 152, 32);

    offlineButton.setBounds (first);
    stemsButton.setBounds (first.translated (columnPitch, 0));
    bounceButton.setBounds (first.translated (0, rowPitch));
    liveButton.setBounds (first.translated (columnPitch, rowPitch));
    closeButton.setBounds (first.translated (columnPitch / 2, 2 * rowPitch));
}

void ExportPanel::paintFace (juce::Graphics& g, const CardColours& colours)
{
    drawTitle (g, "EXPORT MIXDOWN", colours.flat ? 21.0f : 23.0f, 20, 30);
    drawGroove (g, 58, 26);

    g.setColour (colours.text);
    g.setFont (boldFont (14.0f));

    // Captions are placed from the bars' own bounds, so they follow any change made in resized.
    for (const auto* bar : { &startTime, &endTime })
        g.drawText (bar->getName(), bar->getX(), bar->getY() - 26, bar->getWidth(), 24,
                    juce::Justification::centredLeft);

    g.setColour (colours.text.withAlpha (0.55f));
    g.setFont (plainFont (12.0f));
    // Fits between the end bar, whose lower edge is at 210, and the marker key at 240; moving
    // either means moving this too.
    g.drawText (range.describeEnd(), 20, 212, getWidth() - 40, 24, juce::Justification::centred);
}
} // namespace corvan
