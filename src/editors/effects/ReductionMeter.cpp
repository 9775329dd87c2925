/*
 * Shows a compressor's gain reduction as a figure and a bar above a scale from 0 to 24 dB.
 * follow() reads the compressor and keeps the rounded figure, and paint() draws from that alone.
 */
#include "editors/effects/ReductionMeter.h"

#include "appearance/Fonts.h"
#include "editors/effects/PanelInk.h"

namespace corvan
{
namespace
{
constexpr int rangeDb = 24, markDb = 3;
} // namespace

ReductionMeter::ReductionMeter (const Compressor& compressorToShow) : compressor (compressorToShow)
{
    setSize (0, 70);
}

void ReductionMeter::follow()
{
    // Rounded to the tenth that is shown, so 3.06 and 3.14 both count as 3.1 and changes too small
    // to read cause no repaint.
    const auto tenths = std::round (10.0f * compressor.getGainReductionDb()) / 10.0f;

    if (std::exchange (shownDb, tenths) != tenths)
        repaint();
}

void ReductionMeter::paint (juce::Graphics& g)
{
    const auto ink = PanelInk::current();
    ink.drawScreen (g, getLocalBounds().toFloat());

    auto area = getLocalBounds().toFloat().reduced (18.0f, 7.0f);
    const auto heading = area.removeFromTop (18.0f), numbers = area.removeFromBottom (16.0f),
               bar = area.reduced (0, 4.0f);
    // Zero lies at the right edge and 24 dB at the left, so 6 dB fills a quarter of the bar. A
    // larger reduction fills the bar, while the figure above still tells its full amount.
    const auto xOf = [&] (float db) { return bar.getRight() - bar.getWidth() * std::min (1.0f, db / rangeDb); };

    g.setColour (ink.scale.withAlpha (0.18f));
    g.fillRect (bar);
    g.setColour (ink.trace);
    g.fillRect (bar.withLeft (xOf (shownDb)));
    g.setFont (monoFont (15.0f));
    g.drawText (juce::String (shownDb, 1) + " dB", heading, juce::Justification::centredRight);

    g.setColour (ink.scale);
    g.setFont (boldFont (11.0f));
    g.drawText ("GAIN REDUCTION", heading, juce::Justification::centredLeft);

    for (int db = 0; db <= rangeDb; db += markDb)
    {
        const auto x = xOf ((float) db);
        g.drawVerticalLine ((int) x, bar.getBottom(), numbers.getY() + 1.0f);
        g.drawText (juce::String (db), numbers.withX (x - 15.0f).withWidth (30.0f), juce::Justification::centred);
    }
}
} // namespace corvan
