/*
 * Shows the engine's load, memory, plug-in count and format in a small window.
 * PerformanceFigures::of reads the processor and builds the finished texts. A timer in the content
 * takes new figures four times a second and repaints when they differ from the last ones, so paint
 * only draws what is stored and never asks the engine.
 */
#include "console/PerformanceWindow.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
namespace
{
/** A return's built-in effect is part of the desk, and does not count. */
int countPlugins (const Rack& rack)
{
    const auto& effects = rack.effects;
    const auto isHosted = [] (const AuxSlot& slot) { return slot.hosted != nullptr && slot.hosted->isLoaded(); };

    // Instruments and inserts count by the size of their containers, whereas a return counts only
    // if its hosted plug-in exists and is loaded.
    return (int) (rack.instruments.instrumentSlots.size() + effects.inputInserts.size() + effects.trackInserts.size()
                  + effects.masterInserts.size())
           + (int) std::ranges::count_if (effects.auxSlots, isHosted);
}

class PerformanceContent : public juce::Component, private juce::Timer
{
public:
    explicit PerformanceContent (const SpoolvaneDelayAudioProcessor& machine) : processor (machine)
    {
        // The height fits the four lines exactly: 150 less the margins of 2 x 15 leaves 120, which
        // is 4 x 25 for the text and 2 x 10 for the gaps. Another line needs a taller window.
        setSize (340, 150);
        startTimer (250);
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto lineHeight = 25, gap = 10;
        const auto* flat = minimalLook();
        const auto ink = flat != nullptr ? flat->palette.cDark : juce::Colours::white;
        auto area = getLocalBounds().reduced (20, 15);

        // Each call cuts its line and gap off the top of area, so the order of the calls is the
        // order on screen.
        const auto drawLine = [&] (const juce::String& text, juce::Colour colour, int gapBelow)
        {
            g.setColour (colour);
            g.drawFittedText (text, area.removeFromTop (lineHeight), juce::Justification::centredLeft, 1);
            area.removeFromTop (gapBelow);
        };

        g.fillAll (flat != nullptr ? flat->palette.cChassis1 : juce::Colour (0xff222222));
        g.setFont (boldFont (14.0f));

        const auto detail = flat != nullptr ? ink.withAlpha (0.8f) : juce::Colours::lightgrey;
        drawLine (figures.load, loadColour (ink), gap);
        drawLine (figures.memory, detail, 0);
        drawLine (figures.plugins, detail, gap);
        drawLine (figures.format, flat != nullptr ? ink.withAlpha (0.6f) : juce::Colours::grey, 0);
    }

private:
    void timerCallback() override
    {
        // exchange stores the new figures and hands back the old ones for the comparison. The
        // unrounded load is compared too, so going from 12.31 to 12.34 repaints although both read
        // 12.3.
        if (const auto now = PerformanceFigures::of (processor); std::exchange (figures, now) != now)
            repaint();
    }

    juce::Colour loadColour (juce::Colour calm) const
    {
        constexpr auto busyPercent = 50.0f, criticalPercent = 80.0f;

        // The higher limit is tested first. Both limits are exclusive: exactly 80 is still orange,
        // and exactly 50 still calm.
        if (figures.loadPercent > criticalPercent)
            return juce::Colours::red;

        return figures.loadPercent > busyPercent ? juce::Colours::orange : calm;
    }

    // Must stay declared before figures, whose initialiser reads it. That first reading gives
    // paint something to show before the timer has fired.
    const SpoolvaneDelayAudioProcessor& processor;
    PerformanceFigures figures = PerformanceFigures::of (processor);
};
} // namespace

PerformanceFigures PerformanceFigures::of (const SpoolvaneDelayAudioProcessor& processor)
{
    constexpr auto bytesPerMegabyte = 1024.0 * 1024.0;

    const auto& reel = processor.engine.reel;
    const auto load = processor.getDspLoadPercent();
    // The cast comes first so that the whole product is computed in double and cannot overflow an
    // integer. It covers the reel's samples alone: 24 tracks of 2,880,000 samples at 4 bytes make
    // about 263.7 MB.
    const auto megabytes = (double) reel.getNumTracks() * reel.getLengthSamples() * sizeof (float) / bytesPerMegabyte;

    return { .loadPercent = load,
             .load = "Audio DSP Load: " + juce::String (load, 1) + "%",
             .memory = "DAW Memory Footprint: ~" + juce::String (megabytes, 1) + " MB",
             .plugins = "Active Plugins/Synths: " + juce::String (countPlugins (processor.engine.rack)),
             .format = "Session: " + juce::String (reel.getNumTracks()) + " Tracks  |  "
                       + juce::String (processor.getSampleRate() / 1000.0, 1) + "kHz / "
                       + juce::String (processor.getBlockSize()) + " smp" };
}

PerformanceWindow::PerformanceWindow (const SpoolvaneDelayAudioProcessor& processor)
    : ToolWindow ({ .title = "Performance Monitor", .alwaysOnTop = true })
{
    // The window takes ownership of the content and, by the true, its size. Centring has to
    // follow, as it works from that size.
    setContentOwned (new PerformanceContent (processor), true);
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
