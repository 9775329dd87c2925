#pragma once

#include "engine/Block.h"
#include "engine/automation/AutomationLanes.h"
#include "engine/automation/TrackGroups.h"
#include "engine/transport/TransportStatus.h"

#include <bitset>
#include <optional>

namespace corvan
{
/** Moves the faders that move by themselves: those grouped with one the user holds, and those playing their lanes.
    It also records the lanes. Audio thread.
*/
class FaderAutomation
{
public:
    FaderAutomation (const TransportStatus&, Parameters&, const TrackGroups&, AutomationLanes&);

    /** `tapeSpeed` is the motor's at the start of the block. */
    void process (const Block&, int numTracks, double tapeSpeed) noexcept;

private:
    using Channels = std::bitset<numMixerChannels>;

    struct CellRange
    {
        int first, last;
    };

    Channels groupOf (int channel, int numTracks) const noexcept;
    void leadGroup (int channel, Channels followers) noexcept;
    void noteMovesByOthers (int channel) noexcept;

    void runLanes (const Block&, int numTracks, double tapeSpeed, Channels held) noexcept;
    bool shouldWrite (int channel, bool held) noexcept;
    void writeAutomationValue (int channel, CellRange) noexcept;
    void playBack (int channel, double counterSeconds) noexcept;

    float levelOf (int channel) const noexcept { return parameters.fader (channel).getNormalised(); }

    const TransportStatus& status;
    Parameters& parameters;
    const TrackGroups& groups;
    AutomationLanes& lanes;

    /** Where each fader would stand if its travel had no ends, so that a group keeps its balance past them. */
    std::array<float, numMixerChannels> linkedLevels {};

    /** The parameters' revision after a block that found everything in place with the tape stopped and no fader
        held. Until it moves on, another such block would change nothing.
    */
    std::optional<std::uint32_t> settledRevision;
};
} // namespace corvan
