#pragma once

#include "app/flows/ReelSaving.h"

namespace corvan
{
/** Saving the open reel into one of its slots, and going back to one. */
class Snapshots : public CommandFamily
{
public:
    Snapshots (const CommandContext&, ReelSaving&);

private:
    void askToSave (ReelSaveSlot);
    void askToLoad (ReelSaveSlot);
    void load (ReelSaveSlot);
    void showLoaded (ReelSaveSlot, const juce::Result&);

    ReelSaving& saving;
};
} // namespace corvan
