#pragma once

#include "console/controls/ConsoleClock.h"
#include "console/controls/ConsoleKeys.h"
#include "console/controls/ParameterSliders.h"
#include "console/strip/GroupLinks.h"
#include "console/strip/RecordArm.h"
#include "console/strip/ScribbleStrip.h"
#include "console/strip/StripMeter.h"
#include "hosting/InsertWindow.h"

namespace corvan
{
/** The controls of one track, on the console page or in the mixer. Its owner calls `tick` every `consoleTickMs`. */
class ChannelStripComponent : public juce::Component
{
public:
    ChannelStripComponent (int track, SpoolvaneDelayAudioProcessor&, StripForm = StripForm::console);

    /** Any track below `maxTracks`, whether the reel has it or not. */
    void bindToTrack (int track);
    int getTrackIndex() const noexcept { return trackIndex; }

    void setForm (StripForm);

    /** Brings up to date whatever no attachment follows. Only what has changed is repainted. */
    void refresh();

    /** Refreshes the strip and moves its meter. */
    void tick();

    /** Unless that place on the screen is the INS key's. */
    void closeInsertWindowIfOutside (juce::Point<int>);

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override { restyle(); }
    void parentHierarchyChanged() override { restyle(); }
    void mouseDown (const juce::MouseEvent&) override { selectWaveformTrack(); }

    ScribbleStrip nameLabel;

private:
    void connectKnobs();
    void connectKeys();
    void connectMenus();

    /** Every use of the strip first makes its track the one that the tape strip shows. */
    void whenClicked (juce::Button&, std::function<void()> action = {});
    void selectWaveformTrack();

    StripStyle styleInForce() const;
    void restyle();

    void showRoute();
    void showInserts();
    void showMonitor();
    void showArm();
    MeterReading readMeter() const;

    SpoolvaneDelayAudioProcessor& processor;
    Engine& engine = processor.engine;
    const GroupLinks links { engine };

    int trackIndex = 0, shownGroup = TrackGroups::noGroup;

    /** What the I/O and MON keys were last made to show, so that their captions are made only when it changes. */
    struct Route
    {
        TrackInputSource source;
        juce::Colour colour;

        bool operator== (const Route&) const = default;
    };

    std::optional<Route> shownRoute;
    std::optional<std::pair<bool, bool>> shownMonitor;
    StripStyle style;
    geometry::StripLayout layout;
    MeterPace pace;

    StripMeter meter;
    IndicatorKey ioButton { "I/O", "Routing: Select Input Source and Output Destinations.", juce::Colour (0xff222222) };
    std::array<ParameterKnob, std::tuple_size_v<decltype (layout.knobs)>> knobs;

    ParameterKey printEqButton { "PRINT EQ",
                                 "Toggle Pre-Tape EQ: If ON, EQ is recorded to tape. If OFF, EQ is monitoring only." };
    ConsoleKey insButton { "INS", "Track Inserts: Open post-tape plugin rack." };
    AutomationKey autoButton { "Automation Read/Write (Placeholder)" };
    ParameterKey phaseButton { juce::String::fromUTF8 ("Ø"), "Phase Invert (Polarity)" };
    ParameterKey muteButton { "MUTE", "Mute Track" }, soloButton { "SOLO", "Solo Track (Mutes others)" };

    IndicatorKey monButton { "MON", "Monitor Mode: Toggle between Input (Blue) and Repro/Tape (Orange).",
                             juce::Colour (0xff555555) };
    ArmKey armButton;
    RecordLamp recordLamp;
    ChannelFader volumeFader { engine.parameters, engine.automation };

    ToolWindowSlot<InsertWindow> insertWindow;
};
} // namespace corvan
