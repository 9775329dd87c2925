#pragma once

#include "appearance/widgets/Sliders.h"
#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The LOOP LENGTH corner of a bench's face: LENGTH and BPM, DAW SYNC with its bars, QUANT, CLICK, AUTO STOP, TAP
    and COUNT IN, and the menus of QUANT and COUNT IN.
*/
class LengthPanel : public BenchPanel
{
public:
    explicit LengthPanel (BenchParts&);
    ~LengthPanel() override;

    /** Follows the tempo, the shared settings and the length that DAW SYNC sets. */
    void refresh();

    /** Shows the bench's length, as after a loop was loaded into it. */
    void refreshFromBench();

    /** Switches DAW SYNC off, as for a loop that brings its own length. */
    void endDawSync();

    /** Also from a right press on LOOP REC. */
    void showQuantMenu();
    void showCountInMenu();

    void restyle (const BenchPalette&);
    void resized() override;

    /** After a choice that changes what the transport keys show. */
    std::function<void()> onTransportChanged;

    RightClickSlider length, bpm;
    juce::TextButton dawSync, quant, click, autoStop, tap;
    MenuKey countIn;
    CompactComboBox syncLength;

private:
    void showDawSync();

    BenchParts& parts;
    juce::Label lengthLabel, bpmLabel;
};
} // namespace corvan
