#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "appearance/widgets/Sliders.h"
#include "engine/Engine.h"

namespace corvan
{
/** The engine's global options. Nearly every control is bound to a parameter, so the tab keeps nothing of its own.
    Message thread.
*/
class SystemTab : public juce::Component
{
public:
    /** `chooseLibraryFolder` asks for the reels' new folder and moves the library there. */
    SystemTab (Engine&, std::function<void()> chooseLibraryFolder);
    ~SystemTab() override;

    /** Asks the user to plug a cable from the first output to the first input, then measures the driver's error. */
    void askLoopbackCalibration();

    void resized() override;

private:
    /** Where each control goes. The right column lies beside the left one. */
    struct Place
    {
        juce::Component* control;
        bool right;
        int y, height;
    };

    void addHeading (juce::Label&, const char* text, bool right, int y);
    void addField (juce::Label&, const char* text, bool right, int y);
    juce::TextButton& addToggle (juce::TextButton&, juce::StringRef parameterId, bool right, int y);
    juce::ComboBox& addChoice (juce::ComboBox&, juce::StringRef parameterId, const juce::StringArray& items, bool right,
                               int y, bool dark = true);
    juce::Slider& addSlider (juce::Slider&, juce::StringRef parameterId, bool right, int y);

    Engine& engine;
    ConsoleButtonLook keyLook;
    std::vector<Place> places;

    juce::Label general, transport, calibrationHeading, tape, sync, library;
    juce::Label autoSaveLabel, cueLabel, offsetLabel, calibrationLabel, mixBusLabel, ppqnLabel, syncOffsetLabel;
    juce::ComboBox autoSave, calibration, mixBus, ppqn;
    juce::Slider cueLevel, recordOffset;
    DetentedSlider syncOffset;
    juce::TextButton tips { "Show Tooltips (Help)" }, buttonSounds { "Disable Button Sounds" },
        lowCpu { "Low CPU Mode (Disable Animations)" }, directMonitor { "Mute Input Monitor (Direct Mon)" },
        momentary { "Momentary Rewind/FFWD" }, progressive { "Progressive Rewind/FFWD (Gradual Spool-Up)" },
        autoDisarm { "Disable Auto-Disarm on Stop" }, noNoise { "Don't Print Tape Noise" },
        soundOnSound { "Sound On Sound (No Erase)" }, punchIn { "Punch-In Mode (0ms Delay)" },
        showWave { "Show Tape Waveform (Visualizer)" }, midiClock { "Send MIDI Clock Out" },
        syncLock { "DAW Sync Lock (Zero Drift)" }, reelLock { "Lock Devices To Reel (Tape Sync)" };
    juce::TextButton runCalibration { "RUN AUTO-CALIBRATION" }, changeLibrary { "CHANGE LIBRARY FOLDER..." };

    std::vector<std::unique_ptr<juce::ButtonParameterAttachment>> buttonAttachments;
    std::vector<std::unique_ptr<juce::ComboBoxParameterAttachment>> choiceAttachments;
    std::vector<std::unique_ptr<juce::SliderParameterAttachment>> sliderAttachments;
};
} // namespace corvan
