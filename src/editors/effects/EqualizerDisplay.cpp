/*
 * Draws the equalizer's response over a logarithmic frequency scale and a linear decibel scale,
 * and turns mouse movements on the numbered handles into band values. One pair of mappings places
 * grid, curve and handles alike, and the mouse code runs them backwards, so all of them must
 * change together. An edit goes into the engine's settings, marks the change flag and ends in
 * follow(), which repaints only when a control's value differs from those last seen. Painting
 * reads the engine afresh and stores nothing.
 */
#include "editors/effects/EqualizerDisplay.h"

#include "appearance/Fonts.h"
#include "editors/effects/PanelInk.h"

namespace corvan
{
namespace
{
constexpr double lowestHz = 20.0, highestHz = 20000.0;
constexpr int rangeDb = 18, gridDb = 6;
constexpr int gridHz[] = { 50, 100, 200, 500, 1000, 2000, 5000, 10000 };
constexpr float handleRadius = 9.0f;

// Snapping also limits the value to the control's range, so a pointer outside the plot cannot push
// a band past its ends.
void setWithinRange (Control& control, double value)
{
    control.set (control.spec.range.snapToLegalValue ((float) value));
}
} // namespace

EqualizerDisplay::EqualizerDisplay (EqualizerEngine& engine, ChangeFlag& changeFlag, double rate)
    : equalizer (engine),
      changes (changeFlag),
      sampleRate (rate)
{
    setSize (0, 220);
}

// The extra space on the left holds the decibel labels and that at the bottom the frequency
// labels. At a height of 220 the plot runs from y = 14 to y = 198.
juce::Rectangle<float> EqualizerDisplay::plotArea() const
{
    return getLocalBounds().toFloat().reduced (14.0f).withTrimmedLeft (20.0f).withTrimmedBottom (8.0f);
}

// Equal ratios of frequency take equal widths: 20 to 20000 Hz is three decades, so 200 Hz stands a
// third of the way across.
float EqualizerDisplay::xOf (double hz) const
{
    return plotArea().getX() + plotArea().getWidth() * (float) juce::mapFromLog10 (hz, lowestHz, highestHz);
}

float EqualizerDisplay::yOf (double db) const
{
    return plotArea().getCentreY() - 0.5f * plotArea().getHeight() * (float) (db / rangeDb);
}

// The inverse of xOf(). Left or right of the plot it gives frequencies beyond the scale, which
// callers have to limit.
double EqualizerDisplay::hzAt (float x) const
{
    return juce::mapToLog10 ((double) (x - plotArea().getX()) / plotArea().getWidth(), lowestHz, highestHz);
}

juce::Point<float> EqualizerDisplay::handleOf (const EffectSettings::EqBand& band) const
{
    return { xOf (band.eqFreq.get()), yOf (band.eqGain.get()) };
}

// Only the handle nearest to the position can be hit, and only within 18 pixels of its centre,
// twice its radius. The minimum is dereferenced at once, so there must be at least one band.
EffectSettings::EqBand* EqualizerDisplay::bandAt (juce::Point<float> position) const
{
    const auto distance = [&] (const auto& band) { return handleOf (band).getDistanceFrom (position); };
    auto& nearest = *std::ranges::min_element (equalizer.settings.eqBands, {}, distance);

    return distance (nearest) <= 2.0f * handleRadius ? &nearest : nullptr;
}

void EqualizerDisplay::follow()
{
    std::vector<float> values;
    std::ranges::transform (equalizer.getControls(), std::back_inserter (values), &Control::get);

    // The exchange stores the new values and compares the old ones in a single step. The list
    // starts empty, so the first call repaints if there are any controls.
    if (std::exchange (shownValues, values) != values)
        repaint();
}

void EqualizerDisplay::mouseDown (const juce::MouseEvent& event)
{
    dragged = bandAt (event.position);
}

void EqualizerDisplay::mouseDrag (const juce::MouseEvent& event)
{
    if (dragged == nullptr)
        return;

    setWithinRange (dragged->eqFreq, hzAt (event.position.x));
    // Maps the height back to decibels. With 0 dB at y = 106 and 18 dB at y = 14, a pointer at y =
    // 60 gives 9 dB; below the centre the result is negative.
    setWithinRange (dragged->eqGain, juce::jmap (event.position.y, yOf (0.0), yOf (rangeDb), 0.0f, (float) rangeDb));
    changes.markDirty();
    follow();
}

void EqualizerDisplay::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (auto* band = bandAt (event.position))
    {
        // A power of two makes equal turns equal ratios: a delta of 1 doubles the width value, and
        // -1 halves it.
        setWithinRange (band->eqQ, band->eqQ.get() * std::exp2 (wheel.deltaY));
        changes.markDirty();
        follow();
    }
}

void EqualizerDisplay::drawGrid (juce::Graphics& g, juce::Colour colour) const
{
    const auto plot = plotArea();
    const juce::Rectangle<float> label (34.0f, 14.0f);
    g.setFont (plainFont (11.0f));

    for (const auto hz : gridHz)
    {
        const auto text = hz < 1000 ? juce::String (hz) : juce::String (hz / 1000) + "k";
        g.setColour (colour.withAlpha (0.2f));
        g.drawVerticalLine ((int) xOf (hz), plot.getY(), plot.getBottom());
        g.setColour (colour);
        g.drawText (text, label.withCentre ({ xOf (hz), plot.getBottom() + 10.0f }), juce::Justification::centred);
    }

    for (int db = -rangeDb; db <= rangeDb; db += gridDb)
    {
        g.setColour (colour.withAlpha (db == 0 ? 0.5f : 0.2f));
        g.drawHorizontalLine ((int) yOf (db), plot.getX(), plot.getRight());
        g.setColour (colour);
        g.drawText (juce::String (db), label.withCentre ({ plot.getX() - 16.0f, yOf (db) }),
                    juce::Justification::centred);
    }
}

juce::Path EqualizerDisplay::makeCurve() const
{
    std::vector<double> frequencies;

    // One frequency for each pixel column, so the curve is as fine as the display can show.
    for (auto x = plotArea().getX(); x <= plotArea().getRight(); ++x)
        frequencies.push_back (hzAt (x));

    const auto response = equalizer.responseDbAt (frequencies, sampleRate);
    juce::Path curve;

    for (std::size_t i = 0; i < response.size(); ++i)
    {
        // The response is held to the scale, so a steep boost runs along the plot's edge instead
        // of leaving it.
        const juce::Point point (xOf (frequencies[i]), yOf (std::clamp<double> (response[i], -rangeDb, rangeDb)));

        if (i == 0)
            curve.startNewSubPath (point);
        else
            curve.lineTo (point);
    }

    return curve;
}

void EqualizerDisplay::paint (juce::Graphics& g)
{
    const auto ink = PanelInk::current();
    ink.drawScreen (g, getLocalBounds().toFloat());
    drawGrid (g, ink.scale);

    g.setColour (ink.trace);
    g.strokePath (makeCurve(), juce::PathStrokeType (2.0f));
    g.setFont (boldFont (12.0f));

    // The handles come after the curve so that they lie on top of it.
    for (auto number = 1; const auto& band : equalizer.settings.eqBands)
    {
        const auto handle = juce::Rectangle<float>().withCentre (handleOf (band)).expanded (handleRadius);
        g.setColour (ink.trace);
        g.fillEllipse (handle);
        g.setColour (ink.trace.contrasting());
        g.drawText (juce::String (number++), handle, juce::Justification::centred);
    }
}
} // namespace corvan
