#pragma once

#include "engine/automation/TrackGroups.h"
#include "engine/rack/Rack.h"
#include "scanner/PluginValidation.h"

namespace corvan
{
/** The studio round the tape as a reel stores it: instruments, effects, routing and groups.

    Message thread only, since plug-ins give and take their state there. Writing never holds up the audio thread.
*/
class RackState
{
public:
    static constexpr auto tagName = "RACK_STATE";

    RackState (Rack&, Routing&, TrackGroups&, ValidationOptions = {});

    std::unique_ptr<juce::XmlElement> writeRackState() const;

    /** Replaces the whole rack; hosted plug-ins arrive later. Entries beyond a list's size are left out.

        No plug-in is run from inside `reelFolder`, the reel that the element came from, or from any other reel.
    */
    void readRackState (const juce::XmlElement&, const juce::File& reelFolder = {});

    /** For a reel without a rack state: no devices but the two built-in returns, no track inputs and no groups. */
    void resetToEmptyStudio();

private:
    void restorePlugins (const juce::File& reelFolder);

    Rack& rack;
    Routing& routing;
    TrackGroups& groups;
    const ValidationOptions validation;
};
} // namespace corvan
