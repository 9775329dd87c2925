#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** Adds a kit file to the library, and puts it on every sampler and rhythm machine of the rack. */
class KitCommands : public CommandFamily
{
public:
    explicit KitCommands (const CommandContext&);

private:
    void addKit (const juce::File& archive);

    /** Returns how many instruments took the kit. */
    int importKitFolder (const juce::File&);

    FilePicker picker;
};
} // namespace corvan
