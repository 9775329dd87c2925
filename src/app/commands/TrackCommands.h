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
} // namespace corvan
