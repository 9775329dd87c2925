#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** The Track menu: erasing a track's audio or its automation. */
class TrackCommands : public CommandFamily
{
public:
    explicit TrackCommands (const CommandContext&);

private:
    void chooseTrack (const juce::String& title, int commandId);
    void askToErase (int track);
    void clearAutomation (int track);
};

/** As in "Track 3 (Bass)", or "Track 3" for one without a name. */
juce::String describeTrack (const Parameters&, int index);
} // namespace corvan
