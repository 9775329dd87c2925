#pragma once

#include "app/flows/ReelOpening.h"

namespace corvan
{
/** From a pointer file, an archive or a folder to the reel that is to open; and moving the library. */
class ReelFiles : public CommandFamily, private juce::Timer
{
public:
    ReelFiles (const CommandContext&, ReelOpening&);
    ~ReelFiles() override;

    /** Waits until no dialog is open. An archive in the system's temporary folder is a copy that another program
        made for this, and is deleted once it has been imported. A folder is not opened, and the user is told what to
        name instead.
    */
    void openHandedOver (const juce::File&);

private:
    void openChosen (const juce::File&);
    void openFile (const juce::File&, bool deleteArchive);
    void importAndOpen (const juce::File& archive, bool deleteArchive);
    void explainFolder (const juce::File&);
    void changeLibraryTo (const juce::File&);
    void timerCallback() override;

    ReelOpening& opening;
    ReelLibrary& library = processor.library;
    FilePicker picker;
    juce::Array<juce::File> handedOver;
};

/** Whether the file exists, and is named as pointer files and archives are. */
bool isReelFile (const juce::File&);
} // namespace corvan
