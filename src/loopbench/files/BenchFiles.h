#pragma once

#include "appearance/widgets/PresetMenu.h"
#include "loopbench/BenchFileActions.h"
#include "loopbench/LoopBin.h"
#include "loopbench/LoopExporter.h"
#include "loopbench/LoopPrinter.h"
#include "loopbench/files/LoopAudioImportWindow.h"
#include "loopbench/help/LoopBenchHelpWindow.h"

namespace corvan
{
/** What the file side asks of the bench's face. */
struct BenchFaceLinks
{
    /** The bench holds a new loop: the face refreshes every control from it, and drops what it kept of the old one. */
    std::function<void (LoopArrival)> onLoopArrived;

    /** The LOOP BIN key's caption has changed. */
    std::function<void (const juce::String& caption)> showLoopBinCaption;
};

/** The file side of one bench's window: the Loop Bin, loop files and audio imports, exports, prints to tape and the
    help page. Message thread.

    The face owns it. Its windows close with it, and a question or a bounce that answers later does nothing but tidy up.
*/
class BenchFiles : public BenchFileActions
{
public:
    BenchFiles (SpoolvaneDelayAudioProcessor&, LoopBenchHost&, BenchFaceLinks);
    ~BenchFiles() override;

    void showExportMenu (juce::Component& key) override;
    void showLoopBinMenu (juce::Component& key) override;
    void printToTape() override;
    void loadLoopFile (const juce::File&) override;
    void chooseImportFile() override;
    void showHelp() override;

    /** A failed save is explained, and counts as none, as does an answer that comes after this has gone. */
    void saveLoopForClose (std::function<void (bool saved)>) override;

    /** The EXPORT key's choices. */
    juce::PopupMenu makeExportMenu();

    /** What the LOOP BIN key's menu works with. */
    PresetMenuOptions makeLoopBinOptions();

    juce::String getLoopBinCaption() const override { return bin.getKeyCaption(); }
    juce::String& getLoopName() noexcept { return bin.getNameForMenu(); }

    LoopAudioImportWindow* getImportWindow() const noexcept { return importWindow.get(); }
    LoopBenchHelpWindow* getHelpWindow() const noexcept { return helpWindow.get(); }

private:
    /** True when the bench holds a recorded loop; otherwise says that there is nothing to bounce. */
    bool checkLoopToBounce() const;
    double getLoopSeconds() const;
    void openAudioImport (const juce::File&);
    void loopArrived (LoopArrival);
    bool saveUnder (const juce::String& typedName);

    /** On a later turn of the message loop, if this still exists then. */
    void later (std::function<void (BenchFiles&)>);

    void askForPrint();
    void askForWavExport();
    void askForLoopFileExport();

    SpoolvaneDelayAudioProcessor& processor;
    LoopBenchHost& host;
    const BenchFaceLinks face;

    FilePicker picker;
    LoopBin bin { host };
    LoopExporter exporter;
    LoopPrinter printer;

    ToolWindowSlot<LoopBenchHelpWindow> helpWindow;
    ToolWindowSlot<LoopAudioImportWindow> importWindow;

    JUCE_DECLARE_WEAK_REFERENCEABLE (BenchFiles)
};
} // namespace corvan
