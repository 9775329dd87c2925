#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"
#include "reels/render/BounceToTape.h"

/** The jobs of the export panel. Each runs on without it, and tells the user how it went. Message thread. */
namespace corvan
{
/** In the "Bounces" folder of the reel, or of the library while the reel has no name. */
juce::File proposedMixdownFile (const SpoolvaneDelayAudioProcessor&);
juce::File proposedStemsFolder (const SpoolvaneDelayAudioProcessor&);

/** Ranges are in seconds of tape. */
void startMixdown (Engine&, const juce::File& target, juce::Range<double>);
void startStemExport (Engine&, const juce::File& folder, juce::Range<double>);

void startLiveMixdown (LiveBounce&, const juce::File& target);
void finishLiveMixdown (LiveBounce&);

void startBounceToTape (Engine&, const BounceRequest&, std::function<void()> onPrinted);
} // namespace corvan
