/*
 * Gathers what the tape strip is to show into a StripScene, a plain value that can be painted
 * later. StripScene::of takes the colours from the look in force, then the pictures of the defects
 * and the waveform, the flags, the track name and the two heads. The pictures hold revisions and
 * colours beside the time in view, so that comparing two of them tells whether a drawn layer is
 * out of date. The lane geometry at the end serves both the drawing and the brush cursor, which
 * StripScene::of leaves unset.
 */
#include "console/tapestrip/StripScene.h"

#include "appearance/looks/LookParts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"
#include "engine/Engine.h"

namespace corvan
{
namespace
{
// A bar of the strip's full height, centred on x: for x = 100 it covers 99 to 101.
juce::Rectangle<float> upright (float x, juce::Rectangle<float> strip) noexcept
{
    constexpr float thickness = 2.0f;
    return strip.withX (x - thickness / 2.0f).withWidth (thickness);
}

/** In steps too small to see, so that reels which have all but stopped cause no more painting. */
juce::Rectangle<float> headAt (double tapeSeconds, const TapePage& page, juce::Rectangle<float> strip) noexcept
{
    constexpr double stepsPerPixel = 4.0;
    // Snaps to quarter pixels, so 100.3 becomes 100.25. The result may lie outside the strip when
    // the page is zoomed in.
    const auto x = page.fractionOf (TapePage::pageTimeOf (tapeSeconds)) * strip.getWidth();
    return upright ((float) (std::round (x * stepsPerPixel) / stepsPerPixel), strip);
}

std::optional<BeatGrid> beatGridOf (const Engine& engine)
{
    if (! engine.settings.showClickOnWave || ! engine.reel.hasClickTrack())
        return {};

    // The subdivision is used as a power of two, so its enumerators must keep their order. A
    // denominator of 4 with subdivision 1 gives 8 ticks, and at a tempo of 120 a whole note lasts
    // 2 seconds, so the lines are 0.25 seconds apart.
    const auto ticksPerWholeNote = engine.tempo.meterDenominator * (1 << (int) engine.metronome.getSubdivision());

    return BeatGrid { .zeroSeconds = engine.status.zeroOffsetSeconds,
                      .intervalSeconds = 4.0 * 60.0 / engine.tempo.projectTempo / ticksPerWholeNote,
                      .endSeconds = engine.reel.getLengthSeconds() };
}

WaveformPicture waveformOf (const Engine& engine, const TapePage& page, double tapeSeconds, int track,
                            juce::Colour colour)
{
    const auto& reel = engine.reel;

    // The page's offset plus the start of the view gives tape time, the same scale that the beat
    // grid uses. The revision makes a new recording count as a changed picture, and a missing
    // track is never looked up in the reel.
    return { .startSeconds = TapePage::offsetOf (tapeSeconds) + page.getVisibleStart(),
             .spanSeconds = page.getVisibleSpan(),
             .sampleRate = reel.getSampleRate(),
             .track = reel.hasTrack (track) ? std::optional (track) : std::nullopt,
             .revision = reel.hasTrack (track) ? reel.track (track).getBuffer().getRevision() : 0,
             .colour = colour,
             .grid = beatGridOf (engine) };
}

juce::String trackNameOf (const Engine& engine, int track)
{
    // An empty name leaves nothing to paint, whereas a track that exists but has no name is shown
    // by its number, counted from 1.
    if (! engine.settings.showTrackNameOnWave || ! engine.reel.hasTrack (track))
        return {};

    const auto name = engine.parameters.getTrackName (track);
    return name.isNotEmpty() ? name : "Track " + juce::String (track + 1);
}
} // namespace

StripColours StripColours::inForce()
{
    const auto black = juce::Colours::black, white = juce::Colours::white;

    // With a minimal look the palette decides, and otherwise the skin does.
    if (const auto* look = minimalLook())
    {
        const auto& palette = look->palette;

        // On a dark tape colour the outline below gets an opacity of zero and so disappears.
        return { .ground = palette.cTape,
                 .outline = black.withAlpha (isDarkColour (palette.cTape) ? 0.0f : 0.1f),
                 .waveform = palette.isDark ? palette.cAccent.withAlpha (0.6f)
                                            : palette.cAccent.darker (0.2f).withAlpha (0.75f),
                 .flag = palette.isDark ? white : palette.cDark,
                 .trackName = palette.cDark,
                 .wireframe = look->wireframeMode };
    }

    // The clear ground lets whatever lies behind the strip show through.
    return { .ground = juce::Colours::transparentBlack,
             .outline = black.withAlpha (0.3f),
             .waveform = skinColour (SkinColourSlot::tapeStrip, juce::Colours::cyan).withAlpha (0.5f),
             .flag = stockKeyFace,
             .trackName = skinColour (SkinColourSlot::knobCaption, white) };
}

StripScene StripScene::of (const Engine& engine, const TapePage& page, const LoopFlags& flags, int waveformTrack,
                           juce::Rectangle<float> strip)
{
    const auto& parameters = engine.parameters;

    StripScene scene;
    auto& backdrop = scene.backdrop;
    // Set before the early return, since the painter needs the ground's colours even when there is
    // no tape to show.
    backdrop.colours = StripColours::inForce();
    backdrop.lowCpuMode = parameters.lightGui.isOn();

    // The pictures, flags and heads then stay empty, and the painter passes over them.
    if (backdrop.lowCpuMode || engine.reel.getLengthSamples() == 0)
        return scene;

    const auto tapeSeconds = engine.reel.getPositionSeconds();
    // The play head trails by the gap between the heads: at 150 ms it is drawn 0.15 seconds behind
    // the record head. In punch mode the two coincide.
    const auto headGapSeconds = parameters.isPunchMode() ? 0.0 : parameters.headGapMs.get() / 1000.0;

    backdrop.defects = { page.getVisibleStart(), page.getVisibleSpan(),
                         engine.reel.track (0).getDefects().getRevision(), backdrop.colours.wireframe };

    if (parameters.showWave.isOn())
        backdrop.waveform = waveformOf (engine, page, tapeSeconds, waveformTrack, backdrop.colours.waveform);

    backdrop.flags = flags;
    backdrop.flagsArePunchPoints = parameters.autoPunch.isOn();
    backdrop.trackName = trackNameOf (engine, waveformTrack);

    scene.recordHead = headAt (tapeSeconds, page, strip);
    scene.playHead = headAt (tapeSeconds - headGapSeconds, page, strip);
    return scene;
}

juce::Rectangle<float> laneArea (int lane, juce::Rectangle<float> strip) noexcept
{
    const auto height = strip.getHeight() / numTapeBands;
    // Lane 0 lies at the bottom, in the same order as StripGestures::laneAt. On a strip 100 high
    // with lanes of 20, lane 1 starts at 60.
    return strip.withY (strip.getBottom() - (float) (lane + 1) * height).withHeight (height);
}

juce::Rectangle<float> brushCursorArea (DefectKind kind, int lane, float x, juce::Rectangle<float> strip) noexcept
{
    constexpr float width = 20.0f;
    // The cursor shows what a stamp will reach: the full height for a splice, and a single lane
    // for the others.
    return kind == DefectKind::splice ? upright (x, strip)
                                      : laneArea (lane, strip).withX (x - width / 2.0f).withWidth (width);
}
} // namespace corvan
