#pragma once

#include "engine/Engine.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace corvan
{
/** The sockets of the open audio device. */
struct DeviceSockets
{
    struct Side
    {
        juce::BigInteger active;
        juce::StringArray names;
    };

    Side inputs, outputs;

    /** Nothing for no device. */
    static std::optional<DeviceSockets> of (juce::AudioIODevice*);
};

/** The menu of a strip's I/O key: what the track records, and where it is heard. */
juce::PopupMenu makeRoutingMenu (const Engine&, int track, const std::optional<DeviceSockets>&);

/** Takes the id of one of its items, and marks the reel changed. */
void applyRoutingChoice (Engine&, int track, int itemId);

/** What the I/O key says of a track's source. */
juce::String routingLabel (TrackInputSource);

/** White for a track on the main mix alone, grey for one that is connected to nothing, and otherwise orange. */
juce::Colour routingLabelColour (const Routing&, int track);
} // namespace corvan
