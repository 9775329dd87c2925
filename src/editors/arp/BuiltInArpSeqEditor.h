#pragma once

#include "editors/arp/ArpRouteQuestion.h"
#include "editors/arp/ArpSeqGrid.h"
#include "editors/instruments/InstrumentEditor.h"
#include "editors/instruments/RouteList.h"

namespace corvan
{
/** The arpeggiator and sequencer: where its notes go, how fast and how they feel, and on its two pages the arpeggio's
    settings or the step grid. Each page has presets of its own. On first opening it asks where its notes should go.
*/
class BuiltInArpSeqEditor : public InstrumentEditor
{
public:
    BuiltInArpSeqEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~BuiltInArpSeqEditor() override;

    void paint (juce::Graphics&) override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override;

    /** Each step's velocity and gate move at random, downbeats pushed and offbeats eased. The notes stay. */
    void humanize();

    /** What the routing question offers, and what choosing one of them stores. */
    void showRouteDialog();

    ArpSeqGrid& getGrid() noexcept { return grid; }

private:
    void layOut() override;
    void followEngine() override;
    PresetMenuOptions presetOptions() override;
    juce::String& currentPresetName() override;

    ArpSeqEngine* engine() const { return engineAs<ArpSeqEngine>(); }
    bool isSequencerPage() const;
    void updateRateControls();
    void showPage();
    void showAtOnce (juce::Button&);
    juce::TextButton& addPush (juce::TextButton&, std::function<void (ArpSeqParams&)>);

    juce::String arpPresetName { "Default" }, seqPresetName { "Default" };
    RouteList sendTo { "SEND TO", processor.engine.rack, entry, arpMidiOutName };
    juce::Label sendToCaption { "SEND TO", "SEND TO" };
    juce::TextButton clearButton { "CLEAR" }, randomButton { "RANDOM" }, humanizeButton { "HUMANIZE" };
    RackButtonLook pushLook;
    juce::Random random;
    ArpSeqGrid grid { entry };

    juce::Rectangle<int> routingArea, pageArea;
    juce::TextButton *powerButton = nullptr, *fullViewButton = nullptr;
    std::vector<juce::TextButton*> pageKeys;
    std::optional<int> shownPage;
    std::optional<bool> shownOneOctave;
    bool isBeingDeleted = false;
};
} // namespace corvan
