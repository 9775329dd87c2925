#pragma once

#include "console/tapestrip/StripScene.h"
#include "engine/tape/TrackPeaks.h"

/** The two costly layers of the tape strip. Areas begin at the origin. */
namespace corvan
{
void drawDefects (juce::Graphics&, juce::Rectangle<float> area, const DefectPicture&, const DefectMap&);

/** With one column for each pixel of the screen. */
void drawWaveform (juce::Graphics&, juce::Rectangle<float> area, const WaveformPicture&, TrackPeaks&);

void drawBeatGrid (juce::Graphics&, juce::Rectangle<float> area, const WaveformPicture&);
} // namespace corvan
