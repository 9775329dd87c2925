#pragma once

#include "settings/midimap/MidiMapBeigeLook.h"
#include "settings/midimap/MidiMapRow.h"
#include "settings/midimap/MidiMapTransfer.h"

namespace corvan
{
/** The MIDI map window's inside: a row for each binding, the monitor of incoming MIDI, and the "File" menu. Message
    thread; it reads the monitor's ring without a lock, which at worst shows an event as it is replaced.
*/
class MidiMapContent : public juce::Component, private juce::Timer
{
public:
    explicit MidiMapContent (Engine&);
    ~MidiMapContent() override;

    void rebuildRows();
    void showHeaderMenu();
    void confirmClearAll();

    int getNumRows() const noexcept { return (int) rows.size(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    enum MenuItem
    {
        exportItem = 1,
        importItem,
        clearItem
    };

    void layoutRows();
    void timerCallback() override;
    void paintColumnHeads (juce::Graphics&, int headerHeight) const;
    void paintMonitor (juce::Graphics&, juce::Rectangle<int> band) const;

    Engine& engine;
    MidiMapBeigeLook look;
    juce::Viewport viewport;
    juce::Component holder;
    std::vector<std::unique_ptr<MidiMapRow>> rows;
    juce::TextButton fileButton { juce::String::fromUTF8 ("File  \xe2\x96\xbe") };
    MidiMapTransfer transfer;
    unsigned lastSeenCount = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMapContent)
};
} // namespace corvan
