#pragma once

#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The TRANSPORT row of a bench's face: STOP, PLAY, REC, LOOP REC, SOS, REVERSE, the two monitors and CLEAR. */
class TransportPanel : public BenchPanel
{
public:
    explicit TransportPanel (BenchParts&);
    ~TransportPanel() override;

    /** Shows the lamps of the transport and of the flags that the keys mirror. */
    void refresh();

    void resized() override;

    /** A right press on LOOP REC. */
    std::function<void()> onLoopRecordMenu;

    juce::TextButton stop, play, record, soundOnSound, reverse, tapeMonitor, inputMonitor, clear;
    MenuKey loopRecord;

private:
    std::array<juce::TextButton*, 9> inOrder() noexcept;

    BenchParts& parts;
};
} // namespace corvan
