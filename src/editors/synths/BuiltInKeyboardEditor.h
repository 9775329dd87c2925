#pragma once

#include "editors/instruments/InstrumentEditor.h"

namespace corvan
{
/** The stage keyboard's editor: a key for each model, and the knobs of its tone. */
class BuiltInKeyboardEditor : public InstrumentEditor
{
public:
    BuiltInKeyboardEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);

private:
    void layOut() override;

    std::vector<juce::TextButton*> modelKeys;
};
} // namespace corvan
