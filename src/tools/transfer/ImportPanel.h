#pragma once

#include "tools/Card.h"
#include "tools/transfer/Bars.h"
#include "tools/transfer/ImportJob.h"
#include "tools/transfer/MarkerKey.h"

namespace corvan
{
/** Asks where and how one audio file, or a batch of them, goes onto the tape, and prints it. It sizes itself. */
class ImportPanel : public Card
{
public:
    /** `close` is called on a cancel and after the import. The files have been analysed already, off the window's
        thread, since a long one takes seconds.
    */
    ImportPanel (Engine&, const juce::Array<juce::File>&, const FileAnalysis&, std::function<void()> close);

    /** The file's name and peak, or the size of the batch. */
    juce::String getFileLine() const;

    void resized() override;

private:
    bool isBatch() const noexcept { return files.size() > 1; }
    bool hasModes() const noexcept { return analysis.numChannels > 1; }
    PrintMode getMode() const;

    void setUpChoices();
    void setUpBars();
    void fillTrackChoices();
    void startImport();

    void paintFace (juce::Graphics&, const CardColours&) override;

    Engine& engine;
    const juce::Array<juce::File> files;
    const FileAnalysis analysis;

    juce::ComboBox trackBox { "TARGET TRACK" }, modeBox { "IMPORT MODE" };
    SecondSnapSlider insertTime;
    MarkerKey useInMarker;
    BarSlider inputLevel { "INPUT LEVEL (VOLUME)", juce::Colour (0xff2980b9) };

    SwitchKey tapePhysics { "PRINT TAPE PHYSICS", "Warning: If left ON, tape playback will 'double dip' the effects." };
    SwitchKey printChannel { "PRINT TRACK GAIN & EQ",
                             "Bakes the track's current fader volume, input trim, and EQ into the imported audio." };
    SwitchKey autoName { "AUTO-NAME SCRIBBLE STRIP", "Automatically renames the track to the imported file's name." };
    SwitchKey autoGroup { "AUTO-GROUP STEREO TRACKS",
                          "Automatically groups Left and Right channels of split stereo tracks.", true };

    juce::TextButton printButton { "PRINT TO TAPE" };
    juce::Rectangle<int> fileLineArea, noteArea;
};
} // namespace corvan
