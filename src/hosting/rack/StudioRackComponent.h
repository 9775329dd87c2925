#pragma once

#include "hosting/rack/RackUnit.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The console's column of instruments, input inserts and aux returns. It follows the rack by itself. */
class StudioRackComponent : public juce::Component, private juce::ChangeListener
{
public:
    explicit StudioRackComponent (SpoolvaneDelayAudioProcessor&);
    ~StudioRackComponent() override;

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { rebuildRack(); }

    void rebuildRack();
    void addInstruments();
    void addInputInserts();
    void addAuxReturn (int aux);

    void addSection (const juce::String& title);
    void addEmptySlot (const juce::String& text, SlotTarget);
    juce::Component& addRow (std::unique_ptr<juce::Component>, int height);

    /** `place` holds the entry's index in its list, or its aux return. */
    PluginRackUnit& addUnit (const juce::String& name, bool bypassed, juce::PopupMenu,
                             const std::shared_ptr<RackEntry>&, SlotTarget place);

    void chooseForInstrument (const std::shared_ptr<InstrumentPlugin>&, int itemId);
    void chooseForInputInsert (const std::shared_ptr<InsertPlugin>&, int itemId);
    void emptyAuxReturn (int aux, const RackEntry& shown);

    SpoolvaneDelayAudioProcessor& processor;
    Rack& rack = processor.engine.rack;

    juce::Component rackContent;
    juce::OwnedArray<juce::Component> rackRows;
    juce::Viewport rackViewport;
    int nextRowY = 0;
};
} // namespace corvan
