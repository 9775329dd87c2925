#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The menu of a strip's meter: the track's group, erasing it, clearing its automation, and the masking tape. */
juce::PopupMenu makeTrackMenu (const TrackGroups&, int track);

/** Takes the id of one of its items. What cannot be undone is asked first, and dropped if the strip goes meanwhile. */
void applyTrackChoice (SpoolvaneDelayAudioProcessor&, juce::Component& strip, int track, int itemId);
} // namespace corvan
