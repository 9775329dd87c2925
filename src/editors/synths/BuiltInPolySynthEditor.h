#pragma once

#include "editors/instruments/InstrumentEditor.h"

namespace corvan
{
class PolySynthEngine;

/** The editor of the poly synthesizer. */
class BuiltInPolySynthEditor : public InstrumentEditor
{
public:
    BuiltInPolySynthEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);

private:
    void layOut() override;
    PolySynthEngine* engine() const;

    /** Each knob in the middle of an equal share of the section's width, under its caption. */
    void layOutCells (std::initializer_list<juce::String> keys, juce::Rectangle<int> area, int rowOffset,
                      bool areKnobs);
};
} // namespace corvan
