/*
 * Shows the tuner's latest reading as a note name, a frequency and a needle on a scale of 50 cents
 * to either side. follow() copies the reading, and paint() uses only that copy, so all the parts
 * of one picture belong to the same reading.
 */
#include "editors/effects/TunerDisplay.h"

#include "appearance/Fonts.h"
#include "editors/effects/PanelInk.h"

namespace corvan
{
namespace
{
constexpr int rangeCents = 50, markCents = 5, numberCents = 25;
constexpr double inTuneCents = 2.0;

const juce::Colour inTuneColour (0xff3ccf6e);
} // namespace

TunerDisplay::TunerDisplay (const BasicTuner& tunerToShow) : tuner (tunerToShow)
{
    setSize (0, 150);
}

void TunerDisplay::follow()
{
    const auto latest = tuner.getReading();

    // Losing the note counts as a change too, so the needle goes away when the reading becomes
    // empty.
    if (std::exchange (reading, latest) != latest)
        repaint();
}

void TunerDisplay::paint (juce::Graphics& g)
{
    const auto ink = PanelInk::current();
    ink.drawScreen (g, getLocalBounds().toFloat());

    auto area = getLocalBounds().toFloat().reduced (30.0f, 10.0f);
    // Taken from the bottom upwards; what is left in area holds the note name and the two figures.
    const auto numbers = area.removeFromBottom (18.0f), dial = area.removeFromBottom (40.0f);
    // The middle is 0 cents and +25 stands three quarters of the way across. Anything beyond 50
    // stays at the end of the dial.
    const auto xOf = [&] (double cents)
    { return dial.getCentreX() + 0.5f * dial.getWidth() * (float) std::clamp (cents / rangeCents, -1.0, 1.0); };

    g.setColour (ink.scale);
    g.setFont (boldFont (11.0f));

    for (int cents = -rangeCents; cents <= rangeCents; cents += markCents)
    {
        const auto x = xOf (cents);
        // The remainder is also 0 for negative multiples, so -50, -25, 0, 25 and 50 get a number
        // and a longer mark.
        const auto isNumbered = cents % numberCents == 0;
        g.drawVerticalLine ((int) x, dial.getBottom() - (isNumbered ? 26.0f : 12.0f), dial.getBottom());

        if (isNumbered)
            g.drawText (juce::String (cents), numbers.withX (x - 20.0f).withWidth (40.0f),
                        juce::Justification::centred);
    }

    if (reading)
    {
        g.setColour (std::abs (reading->cents) <= inTuneCents ? inTuneColour : ink.trace);
        g.fillRoundedRectangle (dial.withX (xOf (reading->cents) - 2.0f).withWidth (4.0f), 2.0f);
        g.setFont (monoFont (17.0f));
        g.drawText (juce::String (reading->hz, 1) + " Hz", area, juce::Justification::centredLeft);
        g.drawText (juce::String::formatted ("%+.1f cents", reading->cents), area, juce::Justification::centredRight);
    }

    g.setFont (boldFont (60.0f));
    g.drawText (reading ? reading->noteName : "--", area, juce::Justification::centred);
}
} // namespace corvan
