#pragma once

#include "engine/rack/Rack.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Where an instrument sends the notes it makes: `unrouted`, then the other instruments of the rack. A choice routes
    the sender at once. Message thread.
*/
class RouteList : public juce::ComboBox
{
public:
    /** `emptyNote` is shown under `unrouted` while there is no instrument to route to; empty, nothing is. */
    RouteList (const juce::String& name, Rack&, std::shared_ptr<InstrumentPlugin> sender, juce::String unrouted,
               juce::String emptyNote = {});

    /** On each tick: lists the rack again when it, or the sender's route, has changed, unless the list is open. */
    void follow();

    /** Lists the rack now. */
    void refresh();

private:
    Rack& rack;
    const std::shared_ptr<InstrumentPlugin> sender;
    const juce::String unrouted, emptyNote;
    juce::String shown;
};
} // namespace corvan
