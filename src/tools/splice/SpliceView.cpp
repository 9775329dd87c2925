/*
 * Keeps an outline of peaks for each reel and makes it again only when what it was drawn from has
 * changed. An update first settles the viewport and the track, because the comparison with the
 * remembered state depends on both, and then rebuilds whichever outline differs.
 */
#include "tools/splice/SpliceView.h"

namespace corvan
{
bool SpliceView::update()
{
    viewport.setTotal (bench.getUsedLength());

    if (viewTrack.has_value())
        viewTrack = std::min (*viewTrack, bench.getReel().getNumTracks() - 1);

    const MainSubject subject { getMainScale(), viewTrack, bench.getTapeRevision() };
    const auto mainChanged = std::exchange (mainDrawn, subject) != subject;
    // An empty reelBDrawn equals no scale, so the first update, or one after forgetReelB, builds
    // the outline.
    const auto reelBChanged = std::exchange (reelBDrawn, getReelBScale()) != getReelBScale();

    if (mainChanged)
        buildMainPeaks();

    if (reelBChanged)
        buildReelBPeaks();

    return mainChanged || reelBChanged;
}

void SpliceView::buildMainPeaks()
{
    const auto shown = viewport.getShown();
    const auto width = layout.mainStrip.getWidth();

    if (viewTrack.has_value())
    {
        mainOutline = peaks.ofTrack (*viewTrack).getColumns (shown.getStart(), shown.getEnd(), width);
        return;
    }

    mainOutline.assign ((std::size_t) width, {});

    for (const auto& track : peaks.getColumns (shown.getStart(), shown.getEnd(), width))
        for (std::size_t column = 0; column < track.size(); ++column)
            mainOutline[column] = mainOutline[column].getUnionWith (track[column]);
}

void SpliceView::buildReelBPeaks()
{
    const auto samples = bench.getSource().getSamples();
    const auto width = (std::size_t) layout.reelBStrip.getWidth();
    reelBOutline.assign (width, {});

    if (samples.empty())
        return;

    for (std::size_t column = 0; column < width; ++column)
    {
        // With 3 samples over 6 columns, column 0 would run from 0 to 0; the minimum of one sample
        // makes it 0 to 1.
        const auto start = column * samples.size() / width;
        const auto end = std::max ((column + 1) * samples.size() / width, start + 1);
        // The union with zero joins the peak to the zero line, even where all its samples lie on
        // one side.
        reelBOutline[column] =
            juce::FloatVectorOperations::findMinAndMax (&samples[start], end - start).getUnionWith (0.0f);
    }
}
} // namespace corvan
