#pragma once

#include "engine/tape/Reel.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** Has the memory of blank tape supplied just ahead of a recording, so that the audio thread never waits for it. */
class TapePager : private juce::Thread
{
public:
    TapePager (const Reel&, const TransportStatus&);
    ~TapePager() override;

private:
    void run() override;
    void prefaultRoundHeads() const;

    const Reel& reel;
    const TransportStatus& status;
};
} // namespace corvan
