/*
 * Draws the pad's waveform with its two trim markers and playhead, and lets the mouse drag the
 * markers. Trim points and playhead are fractions of the sample's length, turned into pixels only
 * for drawing and hit tests, which share markerX and flagsAt so that what is seen is what can be
 * grabbed. The pad is asked for afresh on each event and may be null. A drag runs from mouseDown
 * through mouseDrag, which writes the trim straight to the pad, to mouseUp, which reports it once.
 */
#include "editors/sampler/SampleWaveDisplay.h"

#include "appearance/Fonts.h"
#include "editors/sampler/SamplerLooks.h"

namespace corvan
{
namespace
{
constexpr float edge = 3.0f, lineWidth = 3.0f, smallestTrim = 0.01f, flagDrawnHeight = 16.0f;

float markerX (float fraction, int width)
{
    return juce::jlimit (edge, std::max (edge, (float) width - edge), (float) width * fraction);
}
} // namespace

std::pair<juce::Rectangle<float>, juce::Rectangle<float>> SampleWaveDisplay::flagsAt (int width, float trimStart,
                                                                                      float trimEnd)
{
    const auto xIn = markerX (trimStart, width), xOut = markerX (trimEnd, width);
    const auto flag = (float) flagWidth, lastX = std::max (0.0f, (float) width - flag);

    // Each gives way by half of what they would share.
    const auto overlap = std::max (0.0f, 2.0f * flag - (xOut - xIn));
    // The IN flag hangs to the right of its line and OUT to the left. If a flag were 30 wide,
    // lines at 100 and 140 would overlap by 20, so IN would move to 90 and OUT to 120, and they
    // would just touch.
    auto inX = xIn - overlap / 2.0f, outX = xOut - flag + overlap / 2.0f;

    // Pushing the flags apart can drive IN off the left edge; it then stops at 0 and OUT moves on
    // to clear it.
    if (inX < 0.0f)
    {
        inX = 0.0f;
        outX = std::max (outX, flag);
    }

    // The same for the right edge. It runs last, so in a display narrower than two flags OUT sits
    // at the right edge, IN at 0, and they overlap.
    if (outX > lastX)
    {
        outX = lastX;
        inX = std::max (0.0f, std::min (inX, lastX - flag));
    }

    const auto at = [flag] (float x) { return juce::Rectangle (x, 0.0f, flag, flagDrawnHeight); };
    return { at (inX), at (outX) };
}

SampleWaveDisplay::Marker SampleWaveDisplay::markerAt (float x, float y, int width, float trimStart, float trimEnd)
{
    const auto xIn = markerX (trimStart, width), xOut = markerX (trimEnd, width);

    // Flags are tested before lines because a displaced flag may lie nearer to the other marker's
    // line. Where both flags are hit, IN wins.
    if (y <= (float) flagHeight)
    {
        const auto [inFlag, outFlag] = flagsAt (width, trimStart, trimEnd);

        if (x >= inFlag.getX() - 2.0f && x <= inFlag.getRight() + 2.0f)
            return Marker::in;

        if (x >= outFlag.getX() - 2.0f && x <= outFlag.getRight() + 2.0f)
            return Marker::out;
    }

    const auto toIn = std::abs (x - xIn), toOut = std::abs (x - xOut);

    if (std::min (toIn, toOut) > (float) lineReach)
        return Marker::none;

    // Equal distances go to IN: with lines at 100 and 104, a press at 102 takes IN.
    return toIn <= toOut ? Marker::in : Marker::out;
}

void SampleWaveDisplay::followPlayhead()
{
    const auto* pad = findPad ? findPad() : nullptr;
    const auto sample = pad != nullptr ? pad->sample.get() : nullptr;
    const double position = pad != nullptr ? pad->playPosition.get() : -1.0;
    // -1 hides the playhead: no pad, no sample, a negative position, or fewer than two frames.
    // Frame 22050 of 88200 gives 0.25.
    const auto fraction = position >= 0.0 && sample != nullptr && sample->getLength() >= 2
                              ? (float) (position / sample->getLength())
                              : -1.0f;

    if (fraction == playhead)
        return;

    playhead = fraction;
    repaint();
}

SampleWaveDisplay::Marker SampleWaveDisplay::markerUnder (juce::Point<float> point) const
{
    const auto* pad = findPad ? findPad() : nullptr;

    if (pad == nullptr)
        return Marker::none;

    return markerAt (point.x, point.y, getWidth(), pad->trimStart.get(), pad->trimEnd.get());
}

void SampleWaveDisplay::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (markerUnder (event.position) != Marker::none ? juce::MouseCursor::LeftRightResizeCursor
                                                                 : juce::MouseCursor::NormalCursor);
}

void SampleWaveDisplay::mouseDown (const juce::MouseEvent& event)
{
    // The marker is chosen once for the whole drag, so passing over the other line does not switch
    // to it.
    dragMarker = markerUnder (event.position);
    markerMoved = false;
}

void SampleWaveDisplay::mouseDrag (const juce::MouseEvent& event)
{
    auto* pad = findPad ? findPad() : nullptr;

    if (pad == nullptr || dragMarker == Marker::none)
        return;

    // The pointer may leave the display during a drag, so the fraction is limited to 0 to 1; a
    // width of 0 is replaced by 1 to avoid dividing by it.
    const auto f = juce::jlimit (0.0f, 1.0f, event.position.x / (float) std::max (getWidth(), 1));

    // Each marker stops 0.01 short of the other. With OUT at 0.5, dragging IN to 0.7 leaves it at
    // 0.49.
    if (dragMarker == Marker::in)
        pad->trimStart.set (std::min (f, pad->trimEnd.get() - smallestTrim));
    else
        pad->trimEnd.set (std::max (f, pad->trimStart.get() + smallestTrim));

    markerMoved = true;
    repaint();
}

void SampleWaveDisplay::mouseUp (const juce::MouseEvent&)
{
    // A press without movement reports nothing, so a plain click on a marker does not count as an
    // edit.
    if (std::exchange (dragMarker, Marker::none) != Marker::none && std::exchange (markerMoved, false) && onTrimChanged)
        onTrimChanged();
}

void SampleWaveDisplay::paint (juce::Graphics& g)
{
    const auto palette = SamplerPalette::current();
    const auto w = getWidth(), h = getHeight();

    g.setColour (juce::Colour (progressTrough));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 6.0f);

    const auto* pad = findPad ? findPad() : nullptr;
    const auto sample = pad != nullptr ? pad->sample.get() : nullptr;

    if (sample == nullptr || sample->getLength() <= 1)
    {
        g.setColour (juce::Colours::grey);
        g.setFont (plainFont (14.0f));
        g.drawText ("drop or load a sample", getLocalBounds(), juce::Justification::centred);
        return;
    }

    drawColumns (g, *sample, palette.wave, palette.skinned);

    const auto xIn = markerX (pad->trimStart.get(), w), xOut = markerX (pad->trimEnd.get(), w);
    // Darkens the parts trimmed away. It has to follow the waveform and precede the markers, or it
    // would dim half of each line.
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
    g.fillRect (0.0f, 0.0f, xIn, (float) h);
    g.fillRect (xOut, 0.0f, (float) w - xOut, (float) h);

    g.setFont (boldFont (10.0f));
    const auto [inFlag, outFlag] = flagsAt (w, pad->trimStart.get(), pad->trimEnd.get());

    for (const auto& [x, flag, text] : { std::tuple { xIn, inFlag, "IN" }, { xOut, outFlag, "OUT" } })
    {
        g.setColour (palette.wave);
        g.fillRect (x - lineWidth / 2.0f, 0.0f, lineWidth, (float) h);
        g.fillRect (flag);
        g.setColour (juce::Colours::black);
        g.drawText (text, flag, juce::Justification::centred);
    }

    if (playhead >= 0.0f)
    {
        g.setColour (juce::Colour (0xffffff00).withAlpha ((juce::uint8) 0xd9));
        g.fillRect ((float) (int) ((float) w * playhead), 0.0f, 1.0f, (float) h);
    }
}

void SampleWaveDisplay::drawColumns (juce::Graphics& g, const Sample& sample, juce::Colour accent, bool skinned)
{
    const auto w = getWidth();
    const auto half = (float) getHeight() / 2.0f;
    const auto n = sample.getLength();
    // Only the first channel is drawn.
    const auto* frames = sample.audio.getReadPointer (0);

    std::vector<std::pair<float, float>> columns ((std::size_t) std::max (0, w));

    for (int i = 0; i < w; ++i)
    {
        // Each column covers its share of the frames, and at least one when the sample is shorter
        // than the display. With 1024 frames over 256 pixels, column 1 covers frames 4 to 7; with
        // 4 frames, columns 0 to 63 all show frame 0.
        const auto first = std::min (n, (int) ((double) i / w * n));
        const auto last = std::min (n, std::max (first + 1, (int) ((double) (i + 1) / w * n)));
        // Starting from the opposite extremes lets the first frame within -1 to 1 replace both.
        auto highest = -1.0f, lowest = 1.0f;

        for (auto frame = first; frame < last; ++frame)
        {
            highest = std::max (highest, frames[frame]);
            lowest = std::min (lowest, frames[frame]);
        }

        // Screen y grows downwards, so the highest value gives the top: at a height of 100, a peak
        // of 0.5 lies at y 25.
        columns[(std::size_t) i] = { half - highest * half, half - lowest * half };
    }

    // `widen` adds height above and below. `onlyOpen` skips columns whose top and bottom coincide,
    // as they do for a single frame or silence.
    const auto fill = [&] (juce::Colour colour, float widen, float x0, float width, bool onlyOpen)
    {
        g.setColour (colour);

        for (int i = 0; i < w; ++i)
            if (const auto [top, bottom] = columns[(std::size_t) i]; ! onlyOpen || bottom > top)
                g.fillRect ((float) i + x0, top - widen, width, bottom - top + 2.0f * widen);
    };

    if (! skinned)
        return fill (accent.withAlpha ((juce::uint8) 0xe6), 0.0f, 0.0f, 1.0f, true);

    fill (juce::Colour (0x29e8efe0), 2.5f, -1.0f, 3.0f, false);
    fill (juce::Colour (0x59f1f2e8), 0.75f, -0.25f, 1.5f, false);
    fill (juce::Colour (0xfffcf9f0), 0.0f, 0.0f, 1.0f, true);
}
} // namespace corvan
