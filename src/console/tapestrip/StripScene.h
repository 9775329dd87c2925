#pragma once

#include "console/tapestrip/LoopFlags.h"
#include "engine/tape/TapeBuffer.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** All that the tape strip shows at one moment, as values. Two that are equal look alike, so the strip compares them
    to learn what it has to draw again.
*/
namespace corvan
{
class Engine;

struct DefectPicture
{
    double startPageTime = 0.0, spanSeconds = 0.0;
    unsigned revision = 0;
    bool wireframe = false;

    bool operator== (const DefectPicture&) const = default;
};

struct BeatGrid
{
    /** The first is the time of any one line; there are none from the last on. */
    double zeroSeconds = 0.0, intervalSeconds = 0.0, endSeconds = 0.0;

    bool operator== (const BeatGrid&) const = default;
};

struct WaveformPicture
{
    double startSeconds = 0.0, spanSeconds = 0.0, sampleRate = 0.0;

    /** Nothing when the reel lacks the chosen track. */
    std::optional<int> track;
    TapeBuffer::Revision revision = 0;

    juce::Colour colour;
    std::optional<BeatGrid> grid;

    bool operator== (const WaveformPicture&) const = default;
};

struct StripColours
{
    juce::Colour ground, outline, waveform, flag, trackName;
    bool wireframe = false;

    /** Those of the theme or of the skin, whichever is on. */
    static StripColours inForce();

    bool operator== (const StripColours&) const = default;
};

/** What stays still under the heads while the whole page is in view. */
struct StripBackdrop
{
    StripColours colours;
    bool lowCpuMode = false;

    /** Nothing until there is tape on the machine. */
    std::optional<DefectPicture> defects;
    std::optional<WaveformPicture> waveform;

    LoopFlags flags;
    bool flagsArePunchPoints = false;
    juce::String trackName;

    bool operator== (const StripBackdrop&) const = default;
};

struct StripScene
{
    StripBackdrop backdrop;

    /** Empty for what is not shown. */
    juce::Rectangle<float> recordHead, playHead, brushCursor;

    /** Leaves the brush cursor to the caller. */
    static StripScene of (const Engine&, const TapePage&, const LoopFlags&, int waveformTrack,
                          juce::Rectangle<float> strip);
};

/** Lanes are counted from the bottom. */
juce::Rectangle<float> laneArea (int lane, juce::Rectangle<float> strip) noexcept;

juce::Rectangle<float> brushCursorArea (DefectKind, int lane, float x, juce::Rectangle<float> strip) noexcept;
} // namespace corvan
