#pragma once

#include "loopbench/BenchFileActions.h"
#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The keys along the top of a bench's face: "?", IMPORT, EXPORT, LOOP BIN, the defect BRUSH, SEAM, the speed keys,
    LINK and FORMAT.
*/
class BenchToolRow : public BenchPanel
{
public:
    /** Without file actions, the file keys are disabled. */
    BenchToolRow (BenchParts&, BenchFileActions*);
    ~BenchToolRow() override;

    void refresh();
    void refreshFromBench();

    void showBrushMenu();
    void showLinkMenu();

    void restyle (const BenchPalette&);
    void resized() override;

    /** After a stroke or a choice that changes what the tape shows. */
    std::function<void()> onTapeChanged;

    juce::TextButton help, importLoop, exportLoop, loopBin, brush, seam, half, twice;
    MenuKey link;
    juce::ComboBox format;

private:
    BenchParts& parts;
    BenchFileActions* files;
    juce::Label formatLabel;
};
} // namespace corvan
