#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** How a loop reached the bench. */
enum class LoopArrival
{
    /** From the Loop Bin or a loop file, with every setting. */
    preset,

    /** A section of an audio file, at its own length. */
    audioSection
};

/** What the face's EXPORT, LOOP BIN, PRINT, IMPORT and "?" keys ask of the file side. Message thread. */
struct BenchFileActions
{
    virtual ~BenchFileActions() = default;

    virtual void showExportMenu (juce::Component& key) = 0;
    virtual void showLoopBinMenu (juce::Component& key) = 0;
    virtual void printToTape() = 0;
    virtual void loadLoopFile (const juce::File&) = 0;
    virtual void chooseImportFile() = 0;
    virtual void showHelp() = 0;

    /** What the LOOP BIN key reads: the loop's name once it has one. */
    virtual juce::String getLoopBinCaption() const = 0;

    /** "Save & Close": asks for the loop's name without blocking, and then tells once whether the loop was saved.
        The answer may come after the face has gone.
    */
    virtual void saveLoopForClose (std::function<void (bool saved)>) = 0;
};

/** What the file side of a bench is given by the face that it serves. Message thread. */
struct BenchFileContext
{
    SpoolvaneDelayAudioProcessor& processor;
    LoopBenchHost& host;

    /** Outlives the actions, which it owns; their dialogs and windows may be placed over it. */
    juce::Component& face;

    /** After a loop has been loaded into the bench from a file, the Loop Bin or an import: forgets the clip that a
        trim kept, and shows the bench's values on the controls again. An audio section also ends DAW SYNC, as its
        own length is the loop's.
    */
    std::function<void (LoopArrival)> loopReplaced;

    /** The LOOP BIN key reads this from now on, such as the loop's name once it has one. */
    std::function<void (const juce::String&)> showLoopBinCaption;
};

using BenchFileActionsFactory = std::function<std::unique_ptr<BenchFileActions> (const BenchFileContext&)>;
} // namespace corvan
