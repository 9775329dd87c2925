#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** What an insert window shows. A press on the first empty row adds an effect, a click on a filled one opens its menu,
    and dragging one onto another swaps them. The rest of the area moves the window.
*/
class InsertSlots : public juce::Component, private juce::Timer
{
public:
    InsertSlots (SpoolvaneDelayAudioProcessor&, SlotTarget bus, const juce::String& title);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    struct Row
    {
        juce::String name;
        bool bypassed;

        bool operator== (const Row&) const = default;
    };

    struct Drag
    {
        int row, pointerY;
    };

    struct Ink;

    /** Polled, since a swap of tracks moves inserts without the rack's knowing. */
    void timerCallback() override { refresh(); }
    void refresh();

    InsertList getInserts() const;

    /** Nullptr for a row that is empty or does not exist. */
    std::shared_ptr<InsertPlugin> insertAt (int row) const;

    void showSlotMenu (const std::shared_ptr<InsertPlugin>&);
    void handleSlotMenuResult (const std::shared_ptr<InsertPlugin>&, int itemId);
    void swapRows (int first, int second);

    void paintRow (juce::Graphics&, int row, const Ink&) const;
    void paintDraggedRow (juce::Graphics&, const Ink&) const;

    SpoolvaneDelayAudioProcessor& processor;
    Rack& rack = processor.engine.rack;
    const SlotTarget bus;

    /** For a track, it holds the inserts of all other tracks too. */
    const InsertList& busList = *rack.effects.listOf (bus.kind);

    std::vector<Row> rows;
    std::optional<Drag> drag;
    juce::ComponentDragger dragger;
    juce::uint32 lastSlotMenuTime = 0;
};
} // namespace corvan
