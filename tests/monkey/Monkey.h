#pragma once

#include "app/SpoolvaneDelayAudioProcessorEditor.h"
#include "app/shell/Menus.h"
#include "harness/Machine.h"
#include "monkey/DeviceThread.h"
#include "monkey/RandomHand.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** The commands that open each tool window, in the order in which the monkey may pick them. A window that is added to
    the program is added here.
*/
inline constexpr std::array toolWindowCommands {
    int (command::fullMixer),     int (command::spliceBench),     int (command::performanceMonitor),
    int (command::locators),      int (command::musicalKeyboard), int (command::midiMap),
    int (command::allWaveforms),  int (command::skinEditor),      themeMenu::editColours,
    int (command::punchSettings), int (command::managePlugins),   int (command::reorderTracks)
};

/** Commands that hand the program to something outside it, a file chooser, a browser or the end of the process,
    which a test cannot answer.
*/
inline constexpr std::array commandsLeftAlone { int (command::quit),       int (command::importAudio),
                                                int (command::openReel),   int (command::changeLibraryFolder),
                                                int (command::importSkin), int (command::addKit),
                                                int (command::manual),     int (command::sendFeedback),
                                                themeMenu::exportTheme,    themeMenu::importTheme };

/** Controls that hand something to the desktop, such as a folder to its file manager. */
inline const juce::StringArray controlsLeftAlone { "Show Folder" };

/** The real program behind a fake device, worked by a seeded stream of random commands, clicks, keys, windows and
    reels while its tape plays and records a tone. Every answer that it gives a question is random too. Message thread.
*/
class Monkey : public Machine
{
public:
    /** The device runs on the test's thread between actions, or else on a thread of its own all the time. */
    enum class Device
    {
        betweenActions,
        onItsOwnThread
    };

    explicit Monkey (int seed, Device = Device::betweenActions);
    ~Monkey();

    /** One random action, followed by a little audio and the messages that it posts. */
    void step();

    /** Opens some tool windows, perhaps asks to quit, and deletes the editor under them, as quitting does. */
    void quitWithWindowsOpen();

    /** What each kind of action has been done, by name, for the log of a failure. */
    juce::String describeCounts() const;

    juce::Random random;
    ReelLibrary& library = processor.library;
    std::unique_ptr<SpoolvaneDelayAudioProcessorEditor> editor;

private:
    struct Action
    {
        const char* name;
        int weight;
        void (Monkey::*act)();
    };

    static std::span<const Action> actions();

    void runMenuCommand();
    void toggleToolWindow();
    void clickSomething();
    void pressSomeKey();
    void rollTape();
    void openDemoReel();
    void openFreshReel();
    void openSavedReel();
    void saveReel();
    void showTapeRoom();
    void closeSomeWindow();
    void dropFiles();
    void restartDevice();
    void resizeEditor();
    void sendMidi();

    /** Into the home folder: sound files, good and bad, and noise under the names of what the program reads. */
    void writeFilesToDrop();

    /** Answers alerts, dialogs and menus at random until none is open. */
    void answerWhatIsAsked();

    /** In the face or in one of the windows. */
    std::vector<juce::Component*> visibleControls();
    std::vector<int> enabledMenuCommands();

    /** Audio for a few blocks, with a tone on the first input, and then the messages and timers that are due. */
    void runAudio();
    void pumpMessages (int milliseconds);

    void startDeviceThread();

    RandomHand hand { random };
    std::optional<DeviceThread> deviceThread;
    std::map<juce::String, int> counts;
    double tonePhase = 0.0;
};
} // namespace corvan::test
