#pragma once

#include "appearance/CachedLayer.h"
#include "console/tapestrip/StripScene.h"
#include "engine/tape/TrackPeaks.h"

namespace corvan
{
class Reel;

/** Draws a scene of the tape strip, and keeps its defects and its waveform as pictures until they change. */
class StripPainter
{
public:
    explicit StripPainter (const Reel&);

    void paint (juce::Graphics&, const StripScene&, juce::Rectangle<int> bounds);

private:
    void paintLayers (juce::Graphics&, const StripBackdrop&, juce::Rectangle<int> bounds);

    const Reel& reel;
    std::vector<TrackPeaks> peaks;

    CachedLayer defectLayer, waveformLayer;
    std::optional<DefectPicture> defectsDrawn;
    std::optional<WaveformPicture> waveformDrawn;
};
} // namespace corvan
