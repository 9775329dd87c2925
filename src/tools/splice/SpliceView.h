#pragma once

#include "engine/tape/ReelPeaks.h"
#include "tools/splice/SpliceBench.h"
#include "tools/splice/SpliceLayout.h"
#include "tools/splice/SpliceViewport.h"

namespace corvan
{
/** How the two reels lie on the bench's strips, and their outlines, one peak to a column of pixels. */
class SpliceView
{
public:
    using Outline = ReelPeaks::Columns;

    explicit SpliceView (const SpliceBench& benchToShow) : bench (benchToShow), peaks (bench.getReel()) {}

    /** Call after any change here or on the bench. True when an outline had to be made again. */
    bool update();

    /** A new source may be as long as the old one. */
    void forgetReelB() { reelBDrawn.reset(); }

    SpliceScale getMainScale() const { return { layout.mainStrip, viewport.getShown() }; }
    SpliceScale getReelBScale() const { return { layout.reelBStrip, { 0.0, (double) bench.getReelBLength() } }; }

    const Outline& getMainOutline() const noexcept { return mainOutline; }
    const Outline& getReelBOutline() const noexcept { return reelBOutline; }

    SpliceLayout layout;
    SpliceViewport viewport;

    /** Without one, the main strip shows the envelope of all the tracks. */
    std::optional<int> viewTrack;
    bool showWaveforms = true;

private:
    struct MainSubject
    {
        SpliceScale scale;
        std::optional<int> track;
        int tapeRevision = 0;

        bool operator== (const MainSubject&) const = default;
    };

    void buildMainPeaks();
    void buildReelBPeaks();

    const SpliceBench& bench;
    ReelPeaks peaks;

    Outline mainOutline, reelBOutline;
    std::optional<MainSubject> mainDrawn;
    std::optional<SpliceScale> reelBDrawn;
};
} // namespace corvan
