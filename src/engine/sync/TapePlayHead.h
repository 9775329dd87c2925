#pragma once

#include "engine/sync/Tempo.h"
#include "engine/tape/Reel.h"
#include "engine/transport/TransportStatus.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** What hosted plug-ins are told of the song's position: the tape's own time, not the counter's. Any thread. */
class TapePlayHead : public juce::AudioPlayHead
{
public:
    TapePlayHead (const TransportStatus&, const Tempo&, const Reel&);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    const TransportStatus& status;
    const Tempo& tempo;
    const Reel& reel;
};
} // namespace corvan
