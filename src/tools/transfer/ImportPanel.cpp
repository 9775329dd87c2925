/*
 * Builds the import form from the engine and a finished analysis, and turns its settings into an
 * ImportJob. The number of channels decides whether the mode box is shown, how tall the panel is
 * and which mode is used. The layout leaves room above the fields and stores two areas, and the
 * painting fills these with captions and text. The job works on its own copy of the settings, so
 * it can finish after the panel has gone.
 */
#include "tools/transfer/ImportPanel.h"

#include "appearance/Fonts.h"
#include "appearance/looks/LookParts.h"
#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ProgressJob.h"
#include "tools/transfer/TrackTitles.h"

namespace corvan
{
namespace
{
constexpr int captionHeight = 20, fieldHeight = 25, keyHeight = 26;
constexpr int sectionGap = 10, keyGap = 6, keyIndent = 10;

/** Past the time that the reels take to come up to speed. */
constexpr double earliestProposedSeconds = 1.0;

const juce::Colour orange { 0xffffa500 };

void drawCaptionAbove (juce::Graphics& g, const juce::Component& field, const juce::String& remark = {})
{
    // The component's name doubles as its caption, and a hidden mode box gets none.
    if (field.isVisible())
        g.drawText (field.getName() + remark, field.getX(), field.getY() - captionHeight, field.getWidth(),
                    captionHeight, juce::Justification::centredLeft);
}
} // namespace

ImportPanel::ImportPanel (Engine& machine, const juce::Array<juce::File>& toImport, const FileAnalysis& analysed,
                          std::function<void()> close)
    : Card ("CANCEL", std::move (close)),
      engine (machine),
      files (toImport),
      analysis (analysed),
      insertTime ("INSERT TIME", std::max (60.0, engine.reel.getLengthSeconds())),
      useInMarker (engine.status, { "USE IN MARKER", "Drops the file on the tape's IN marker.",
                                    "Set an IN marker on the tape first." })
{
    setUpChoices();
    setUpBars();

    for (auto* key : std::initializer_list<juce::Button*> { &useInMarker, &tapePhysics, &printChannel, &autoName,
                                                            &autoGroup, &printButton })
        addKey (*key);

    printButton.onClick = [this] { startImport(); };
    // The extra 60 pixels make room for the mode box, whose row takes 55 with its gap and caption.
    setSize (360, hasModes() ? 610 : 550);
}

void ImportPanel::setUpChoices()
{
    // The order must match PrintMode, because getMode() casts the selected index to it.
    modeBox.addItemList ({ "Mono Mixdown (Sum L+R)", "Split Stereo / Auto-Split", "Mono (Left Channel Only)",
                           "Mono (Right Channel Only)" },
                         1);
    modeBox.setSelectedItemIndex ((int) PrintMode::splitStereo, juce::dontSendNotification);
    modeBox.onChange = [this] { fillTrackChoices(); };
    // Visibility is settled here because addChildComponent() below, unlike addAndMakeVisible(),
    // leaves a hidden box hidden.
    modeBox.setVisible (hasModes());

    if (isBatch())
        trackBox.setName ("START TRACK");

    // Comes after the mode has been selected, since the titles of the tracks depend on it.
    fillTrackChoices();
    addAndMakeVisible (trackBox);
    addChildComponent (modeBox);
}

void ImportPanel::setUpBars()
{
    // The two conversions are in place before the value is set, so that the first text shown is
    // already in their format.
    insertTime.textFromValueFunction = formatTimeBoxText;
    insertTime.valueFromTextFunction = parseMinutesSeconds;
    // A tape standing at 0 s proposes 1 s; one at 95 s proposes 95 s.
    insertTime.setValue (std::max (earliestProposedSeconds, engine.transport.getCounterSeconds()));

    useInMarker.onMarkers = [this] (juce::Range<double> markers)
    { insertTime.setValue (markers.getStart() - engine.status.zeroOffsetSeconds); };

    inputLevel.setRange (-60.0, 24.0, 0.1);
    // Adding 0.0 turns a negative zero into a plain one. A value of -0.04 rounds to -0.0 and would
    // otherwise be shown with a minus sign.
    inputLevel.textFromValueFunction = [] (double db) { return juce::String (std::round (db * 10.0) / 10.0 + 0.0, 1); };
    inputLevel.setTextValueSuffix (" dB");
    // Has to follow setRange(), as a slider confines its value to the range it has at the time.
    inputLevel.setValue (analysis.suggestedLevelDb());

    addAndMakeVisible (insertTime);
    addAndMakeVisible (inputLevel);
}

PrintMode ImportPanel::getMode() const
{
    // The box is hidden for a file of one channel, so its selection is not used.
    return hasModes() ? (PrintMode) modeBox.getSelectedItemIndex() : PrintMode::monoMixdown;
}

void ImportPanel::fillTrackChoices()
{
    const auto numTracks = engine.reel.getNumTracks();
    // Pairs are left out for a batch, where the choice is just the track to start from.
    const auto offersPairs = ! isBatch() && getMode() == PrintMode::splitStereo && numTracks > 1;
    // Read before the box is cleared, so that a change of mode keeps the user's track. An empty
    // box answers 0, which becomes 1, the first track. With 8 tracks in pairs the limit is 7, as a
    // pair needs a track after it.
    const auto chosen = juce::jlimit (1, offersPairs ? numTracks - 1 : numTracks, trackBox.getSelectedId());

    trackBox.clear (juce::dontSendNotification);

    for (int track = 0; track < numTracks; ++track)
    {
        // The last track has no partner, so it keeps its single title even among pairs.
        const auto titleOf = offersPairs && track + 1 < numTracks ? trackPairTitle : trackTitle;
        trackBox.addItem (titleOf (engine.parameters, track), track + 1);
    }

    trackBox.setSelectedId (chosen, juce::dontSendNotification);
}

void ImportPanel::startImport()
{
    // The box's ids start at 1 and tracks at 0. The level goes from decibels to a gain, so 0 dB
    // becomes 1.
    const ImportJob job { .files = files,
                          .print = { .track = trackBox.getSelectedId() - 1,
                                     .counterSeconds = insertTime.getValue(),
                                     .mode = getMode(),
                                     .level = (float) juce::Decibels::decibelsToGain (inputLevel.getValue()),
                                     .tapePhysics = tapePhysics.getToggleState(),
                                     .printChannel = printChannel.getToggleState(),
                                     .autoName = autoName.getToggleState() },
                          .groupPairs = autoGroup.getToggleState() };

    // The panel may have been deleted by the time the job ends, hence the guarded pointer. Whether
    // this was a batch is captured as a value, because the report below is made even without a
    // panel, and closing may delete it.
    const auto finish = [self = SafePointer (this), batch = isBatch()] (const juce::Result& result)
    {
        if (self != nullptr)
            self->onClose();

        reportFailure (batch ? "Files Skipped" : "Import Failed", result);
    };

    const ProgressJob::Style style {
        .title = "Importing Audio", .canCancel = false, .status = "Importing", .bodyText = "Importing..."
    };

    // The job is copied into the bound call, while std::ref passes the engine itself, which
    // therefore has to outlive the job. The progress callback is the argument left open.
    ProgressJob::launch (std::make_unique<ProgressJob> (style, std::bind_front (runImport, std::ref (engine), job)),
                         finish);
}

juce::String ImportPanel::getFileLine() const
{
    if (isBatch())
        return "BATCH IMPORT: " + juce::String (files.size()) + " Files";

    // The peak is missing for a file that is silent or could not be read, and then nothing is said
    // of it.
    const auto peak = analysis.peakDb ? "   (peak " + juce::String (*analysis.peakDb, 1) + " dBFS)" : "";
    return "FILE: " + files.getFirst().getFileName() + peak;
}

void ImportPanel::resized()
{
    auto area = getLocalBounds().reduced (20);
    // The buttons are cut from the bottom first, so the rows above share what is left.
    auto bottomRow = area.removeFromBottom (35);
    closeButton.setBounds (bottomRow.removeFromLeft (100));
    printButton.setBounds (bottomRow.withTrimmedLeft (20));

    // Takes the gap and the row together and returns the row alone. For a captioned field that is
    // 10 + 20 + 25 = 55 pixels, of which the lower 25 are the field; drawCaptionAbove() writes in
    // the 20 just above it.
    const auto takeRow = [&area] (int gapAbove, int height)
    { return area.removeFromTop (gapAbove + height).withTrimmedTop (gapAbove); };

    fileLineArea = takeRow (fieldHeight, fieldHeight);
    trackBox.setBounds (takeRow (sectionGap + captionHeight, fieldHeight));

    if (hasModes())
        modeBox.setBounds (takeRow (sectionGap + captionHeight, fieldHeight));

    insertTime.setBounds (takeRow (sectionGap + captionHeight, fieldHeight));
    useInMarker.setBounds (takeRow (keyGap, keyHeight).reduced (keyIndent, 0));
    noteArea = takeRow (keyGap, 30);
    inputLevel.setBounds (takeRow (keyGap + captionHeight, fieldHeight));
    area.removeFromTop (sectionGap);

    for (auto* key : { &tapePhysics, &printChannel, &autoName, &autoGroup })
        key->setBounds (takeRow (keyGap, keyHeight).reduced (keyIndent, 0));
}

void ImportPanel::paintFace (juce::Graphics& g, const CardColours& colours)
{
    g.fillAll (colours.flat ? colours.body : juce::Colour (0xff222222));
    g.setColour (colours.flat ? colours.text.withAlpha (0.2f) : orange);
    g.drawRect (getLocalBounds(), 2);

    g.setColour (colours.flat ? colours.title : orange);
    g.setFont (boldFont (18.0f));
    g.drawText ("IMPORT AUDIO", 0, 15, getWidth(), 20, juce::Justification::centred);

    g.setColour (colours.text);
    g.setFont (plainFont (14.0f));
    g.drawFittedText (getFileLine(), fileLineArea, juce::Justification::centred, 2, 0.85f);

    g.setColour (colours.flat ? colours.text : juce::Colours::grey);
    g.setFont (plainFont (12.0f));
    drawCaptionAbove (g, trackBox);
    drawCaptionAbove (g, modeBox);
    drawCaptionAbove (g, insertTime);
    // The remark appears when the suggestion would show as -0.1 dB or lower. It depends on the
    // analysis, so it stays when the user moves the bar.
    drawCaptionAbove (g, inputLevel, analysis.suggestedLevelDb() < -0.05 ? "  -  suggested, leaves tape headroom" : "");

    // Chosen by the card's body colour, so that the note stands out on a light card too.
    g.setColour (isDarkColour (colours.body) ? orange : orange.darker());
    g.drawFittedText ("*Note: Motor spin-up takes ~0.5s.\nStart at 00:01 to avoid fade-in.", noteArea,
                      juce::Justification::centred, 2);
}
} // namespace corvan
