#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
/** What the face's EXPORT, LOOP BIN, PRINT, IMPORT and "?" keys ask of the file side. Message thread. */
struct BenchFileActions
{
    virtual ~BenchFileActions() = default;
    virtual void showExportMenu (juce::Component& key) = 0;
    virtual void showLoopBinMenu (juce::Component& key) = 0;
    virtual void printToTape() = 0;
    virtual void importAudioOrLoop (const juce::File&) = 0;
    virtual void chooseImportFile() = 0;
    virtual void showHelp() = 0;
    virtual bool saveLoopForClose() = 0; /* "Save & Close": true when saved */
};
