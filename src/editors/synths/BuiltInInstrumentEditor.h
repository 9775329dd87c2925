#pragma once

#include "editors/instruments/InstrumentEditor.h"

namespace corvan
{
/** The editor of the mono synthesizer. */
class BuiltInInstrumentEditor : public InstrumentEditor
{
public:
    BuiltInInstrumentEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);

private:
    void layOut() override;
};
} // namespace corvan
