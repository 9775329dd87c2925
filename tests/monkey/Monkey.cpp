/*
 * Drives the real processor and its editor with weighted random actions, all drawn from one seeded
 * generator. The constructor prepares the content, the files to drop and the editor before the
 * first step. A step then picks one action from a table, answers whatever it has asked, runs audio
 * and answers again. Whether a device thread exists decides how audio runs: without one it is
 * rendered here on the message thread, with one this code only lets messages flow meanwhile. The
 * editor must exist for a step, so none may follow the deletion of the editor on quitting.
 */
#include "monkey/Monkey.h"

#include "appearance/widgets/ProgressJob.h"
#include "appearance/widgets/ToolWindow.h"
#include "harness/Messages.h"
#include "harness/Signals.h"
#include "harness/Views.h"
#include "support/AudioFiles.h"

namespace corvan::test
{
namespace
{
constexpr double toneHz = 441.0;
constexpr int reelTracks = 8;
constexpr double reelSeconds = 120.0;

// Walks the menu depth first and appends to the ids that the caller already holds, so one vector
// can gather several menus.
void collectEnabled (const juce::PopupMenu& menu, std::vector<int>& ids)
{
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();

        // This also skips everything below a disabled submenu, even items that are enabled
        // themselves, as a user could not reach them either.
        if (! item.isEnabled)
            continue;

        // An item with a submenu counts only as a way into it, so its own id is never collected.
        // An id of 0 is JUCE's mark for an item that returns no choice.
        if (item.subMenu != nullptr)
            collectEnabled (*item.subMenu, ids);
        else if (item.itemID != 0 && std::ranges::find (commandsLeftAlone, item.itemID) == commandsLeftAlone.end())
            ids.push_back (item.itemID);
    }
}

// An empty control can count as showing, yet has no area in which a mouse could land.
bool isShowingOnScreen (const juce::Component& component)
{
    return component.isShowing() && ! component.getLocalBounds().isEmpty();
}

} // namespace

Monkey::Monkey (int seed, Device device) : random (seed)
{
    makeTapeIdeal();
    processor.installFirstRunContent();
    // The editor is created only once the first-run content is in place, so the random actions do
    // not begin halfway through its installation.
    EXPECT_TRUE (runMessagesUntil ([this] { return ! processor.isInstallingFirstRunContent(); }));

    // Filling the noise takes 5000 draws from the generator before the first action, so a change
    // to it changes what every seed does.
    writeFilesToDrop();
    processor.makeEditor = [this] { return std::make_unique<SpoolvaneDelayAudioProcessorEditor> (processor); };
    // The caller owns the editor that JUCE returns here as a base class pointer, hence the cast
    // and the unique pointer.
    editor.reset (dynamic_cast<SpoolvaneDelayAudioProcessorEditor*> (processor.createEditorIfNeeded()));

    // As in the main window, so that it shows, paints and takes clicks.
    editor->setVisible (true);
    editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowIsResizable);
    pumpMessages (10);

    // Comes last, so that the editor is built and shown before another thread starts to work the
    // processor.
    if (device == Device::onItsOwnThread)
        startDeviceThread();
}

void Monkey::startDeviceThread()
{
    deviceThread.emplace (
        processor,
        DeviceThread::Setup { .sampleRate = sampleRate, .blockSize = blockSize, .toneHz = toneHz, .restMs = 2 });
}

// The editor and the device thread both use the processor, which belongs to the base class, so
// they go while it is still alive. Jobs are finished next, and then the messages that are still
// queued get delivered before the base class is destroyed. After a quit the editor is already
// null, and resetting it again does nothing.
Monkey::~Monkey()
{
    editor.reset();
    deviceThread.reset();
    ProgressJob::finishAll();
    runPendingMessages();
}

// Weights are relative and need not add up to a round number. They total 113 now, so a click comes
// up in 40 of 113 steps, about 35%. The names double as keys in the counts. The table is static,
// so the span stays valid after the return.
std::span<const Monkey::Action> Monkey::actions()
{
    static constexpr Action all[] {
        { "command", 30, &Monkey::runMenuCommand },
        { "window", 8, &Monkey::toggleToolWindow },
        { "click", 40, &Monkey::clickSomething },
        { "key", 8, &Monkey::pressSomeKey },
        { "tape", 10, &Monkey::rollTape },
        { "demo reel", 1, &Monkey::openDemoReel },
        { "fresh reel", 1, &Monkey::openFreshReel },
        { "saved reel", 1, &Monkey::openSavedReel },
        { "save", 2, &Monkey::saveReel },
        { "tape room", 1, &Monkey::showTapeRoom },
        { "close", 4, &Monkey::closeSomeWindow },
        { "drop", 1, &Monkey::dropFiles },
        { "device", 1, &Monkey::restartDevice },
        { "resize", 1, &Monkey::resizeEditor },
        { "midi", 4, &Monkey::sendMidi },
    };
    return all;
}

void Monkey::step()
{
    int total = 0;

    for (const auto& action : actions())
        total += action.weight;

    // Draws from 0 to 112 with the present weights, so some action always takes the ticket below
    // zero.
    auto ticket = random.nextInt (total);

    for (const auto& action : actions())
    {
        // Each action owns as many tickets as its weight. Ticket 35, for example, becomes 5 after
        // "command" (30) and -3 after "window" (8), so a window is toggled.
        if ((ticket -= action.weight) < 0)
        {
            // Counted before it runs, so that a failure inside the action already shows it in the
            // counts.
            ++counts[action.name];
            (this->*action.act)();
            break;
        }
    }

    // Questions are settled before the audio, and again after it, because running audio also
    // dispatches messages, and these can open something new.
    answerWhatIsAsked();
    runAudio();
    answerWhatIsAsked();

    ++counts[editor->isShowingTapeRoom()   ? "in the tape room"
             : engine.status.isRecording() ? "recording"
                                           : "on the face"];
}

void Monkey::quitWithWindowsOpen()
{
    // The four draws are independent, so the same command may come up more than once, and in the
    // tape room most of them do nothing.
    for (int i = 0; i < 4; ++i)
        toggleToolWindow();

    answerWhatIsAsked();
    runAudio();

    // As the program's quit does, whose questions may also be answered with a cancel.
    if (random.nextBool())
    {
        // The callback only counts that quitting was allowed. The editor is deleted below whatever
        // the answer was.
        editor->commands.requestQuit ([this] { ++counts["may quit"]; });
        answerWhatIsAsked();
    }

    // Tool windows may still be open here. The audio and messages that follow run without an
    // editor, which shows whether anything still reaches for it.
    editor.reset();
    runAudio();
    pumpMessages (10);
}

// The map is sorted by key, so the text lists the names in order, as in "click 3, tape 1".
juce::String Monkey::describeCounts() const
{
    juce::StringArray parts;

    for (const auto& [name, count] : counts)
        parts.add (name + " " + juce::String (count));

    return parts.joinIntoString (", ");
}

void Monkey::writeFilesToDrop()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    auto tone = sine (toneHz, 1.0, sampleRate);
    // The writer takes a list of channel pointers, so a single channel is passed as the address of
    // one pointer.
    auto* channel = tone.data();
    EXPECT_TRUE (writeWavFile (home.getChildFile ("tone.wav"), { &channel, 1, (int) tone.size() }, sampleRate));

    juce::MemoryBlock noise (5000);

    for (auto& byte : noise)
        byte = (char) random.nextInt (256);

    // All five files hold the same random bytes, so only their extensions tell the program what to
    // try to read them as.
    for (const auto* name : { "noise.wav", "noise.zip", "noise.reel", "noise.qxkit", "noise.mid" })
        EXPECT_TRUE (home.getChildFile (name).replaceWithData (noise.getData(), noise.getSize()));

    // WAV data under an AIFF name, so the extension and the content disagree.
    EXPECT_TRUE (home.getChildFile ("tone.wav").copyFileTo (home.getChildFile ("tone copy.aiff")));
}

// The list is built afresh each time, since which commands are enabled depends on what the earlier
// actions did.
void Monkey::runMenuCommand()
{
    if (const auto ids = enabledMenuCommands(); ! ids.empty())
        editor->commands.run (ids[(std::size_t) random.nextInt ((int) ids.size())]);
}

void Monkey::toggleToolWindow()
{
    const auto id = toolWindowCommands[(std::size_t) random.nextInt ((int) toolWindowCommands.size())];

    // Only a reel's face has a Tools menu to open them from.
    if (! editor->isShowingTapeRoom() || id == themeMenu::editColours || id == command::managePlugins)
        editor->commands.run (id);
}

void Monkey::clickSomething()
{
    if (const auto controls = visibleControls(); ! controls.empty())
        hand.work (hand.pick (controls));
}

void Monkey::pressSomeKey()
{
    static const std::array keys { juce::KeyPress (juce::KeyPress::spaceKey),
                                   juce::KeyPress (juce::KeyPress::returnKey),
                                   juce::KeyPress (juce::KeyPress::escapeKey),
                                   juce::KeyPress (juce::KeyPress::leftKey),
                                   juce::KeyPress (juce::KeyPress::rightKey),
                                   juce::KeyPress (juce::KeyPress::homeKey),
                                   juce::KeyPress (juce::KeyPress::F5Key),
                                   juce::KeyPress ('r'),
                                   juce::KeyPress ('p'),
                                   juce::KeyPress ('l'),
                                   juce::KeyPress ('m'),
                                   juce::KeyPress ('1'),
                                   juce::KeyPress ('8'),
                                   juce::KeyPress ('z', juce::ModifierKeys::commandModifier, 0),
                                   juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0) };

    const auto& key = keys[(std::size_t) random.nextInt ((int) keys.size())];
    // Called on the editor directly, so the key arrives whichever component has the keyboard
    // focus. The call after it reports a key going up.
    editor->keyPressed (key);
    editor->keyStateChanged (false);
}

void Monkey::rollTape()
{
    if (editor->isShowingTapeRoom())
        return;

    // Record is listed twice to double its chance, to 2 in 6.
    static constexpr std::array states { TransportState::play, TransportState::record, TransportState::record,
                                         TransportState::stop, TransportState::rewind, TransportState::fastForward };

    // One time in three a random track is armed first, so that recording does not always meet the
    // same set of armed tracks.
    if (random.nextInt (3) == 0)
        arm (random.nextInt (engine.reel.getNumTracks()));

    press (states[(std::size_t) random.nextInt ((int) states.size())]);
}

void Monkey::openDemoReel()
{
    editor->commands.openReel (library.folderOf ("Demo"));
}

void Monkey::openFreshReel()
{
    const auto name = library.freeNameLike ("Monkey");

    if (library.createNewReel (name, { reelTracks, sampleRate, reelSeconds }).wasOk())
        editor->commands.openReel (library.folderOf (name));
}

void Monkey::openSavedReel()
{
    // Takes any folder directly inside the library, which may well be the reel that is open
    // already.
    const auto reels = library.getLibraryFolder().findChildFiles (juce::File::findDirectories, false);

    if (! reels.isEmpty())
        editor->commands.openReel (reels[random.nextInt (reels.size())]);
}

void Monkey::saveReel()
{
    editor->commands.run (random.nextBool() ? command::saveReel : command::saveReelAs);
}

void Monkey::showTapeRoom()
{
    editor->commands.run (command::ejectReel);
}

void Monkey::closeSomeWindow()
{
    std::vector<ToolWindow*> windows;
    // The windows are gathered first and one is closed after the walk, so that closing cannot
    // disturb the list being walked.
    forEachToolWindow ([&windows] (ToolWindow& window) { windows.push_back (&window); });

    if (! windows.empty())
        hand.pick (windows).closeButtonPressed();
}

void Monkey::dropFiles()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    juce::StringArray paths;

    // Each file has an even chance, so one drop can mix a good sound file with noise.
    for (const auto& file : home.findChildFiles (juce::File::findFiles, false))
        if (random.nextBool())
            paths.add (file.getFullPathName());

    // Asks first, as JUCE does in a real drag, so files that the editor declines are never dropped
    // on it.
    if (! paths.isEmpty() && editor->isInterestedInFileDrag (paths))
        editor->filesDropped (paths, 10, 10);
}

void Monkey::restartDevice()
{
    static constexpr std::array rates { 48000.0, 48000.0, 44100.0, 96000.0 };
    static constexpr std::array blocks { 64, 256, 512, 1024 };

    const auto threaded = deviceThread.has_value();
    // The thread must stop before the device is restarted under it. Whether there was one is noted
    // beforehand, as the reset forgets it.
    deviceThread.reset();
    startDevice (rates[(std::size_t) random.nextInt ((int) rates.size())],
                 blocks[(std::size_t) random.nextInt ((int) blocks.size())]);

    if (threaded)
        startDeviceThread();
}

void Monkey::resizeEditor()
{
    editor->setSize (400 + random.nextInt (1600), 300 + random.nextInt (1000));
}

// Each pass handles one thing and then looks again, since an answer can raise another question. It
// returns once no menu, job or modal component is left, and fails the test if that takes longer
// than 60 seconds.
void Monkey::answerWhatIsAsked()
{
    juce::String lastAsked;
    const auto deadline = juce::Time::getMillisecondCounter() + 60 * 1000;

    while (juce::Time::getMillisecondCounter() < deadline)
    {
        runPendingMessages();

        // The menu's result arrives by message, so the loop goes round to deliver it before it
        // looks at anything else.
        if (juce::PopupMenu::dismissAllActiveMenus())
            continue;

        auto* modal = juce::Component::getCurrentlyModalComponent();

        // A job's window stays until its work has returned, which the audio may be needed for.
        if (ProgressJob::isAnyRunning())
        {
            // A chance of 1 in 50 on each pass leaves most jobs time to work, yet now and then
            // presses a button, such as one that cancels, in the middle.
            if (modal != nullptr && random.nextInt (50) == 0)
                if (const auto buttons = descendantsOf<juce::Button> (*modal); ! buttons.empty())
                    click (hand.pick (buttons));

            // Without a device thread nobody else would render, and a job that waits for audio
            // would never end. One block at a time keeps it moving.
            if (! deviceThread)
                run (blockSize / sampleRate);

            pumpMessages (2);
            continue;
        }

        if (modal == nullptr)
            return;

        // Kept as text, because the component may be gone by the time the failure is reported.
        lastAsked = typeid (*modal).name() + juce::String (" ") + modal->getName().quoted();

        ++counts["answer " + modal->getName()];

        // A file chooser is always dismissed with 0, JUCE's usual result for a cancel. Other
        // dialogs are dismissed so one time in three, and also when they have no button to work.
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (modal))
            hand.answer (*alert);
        else if (dynamic_cast<juce::FileChooserDialogBox*> (modal) != nullptr || random.nextInt (3) == 0)
            modal->exitModalState (0);
        else if (const auto buttons = descendantsOf<juce::Button> (*modal); ! buttons.empty())
            hand.work (hand.pick (buttons));
        else
            modal->exitModalState (0);
    }

    ADD_FAILURE() << "Something kept asking: " << lastAsked << " after " << describeCounts();
}

std::vector<juce::Component*> Monkey::visibleControls()
{
    // The face and each window have an even chance, however many controls they hold.
    std::vector<juce::Component*> places { editor.get() };
    forEachToolWindow ([&places] (ToolWindow& window) { places.push_back (&window); });

    std::vector<juce::Component*> controls;

    // May leave nothing, for example when the chosen window is hidden, so callers check for an
    // empty list.
    for (auto* child : descendantsOf<juce::Component> (*places[(std::size_t) random.nextInt ((int) places.size())]))
        if (isShowingOnScreen (*child) && ! controlsLeftAlone.contains (child->getName()))
            controls.push_back (child);

    return controls;
}

std::vector<int> Monkey::enabledMenuCommands()
{
    // Built on each call, so that the enabled flags match the program's present state.
    const Menus menus { processor, *editor, editor->commands.getShortcuts() };
    std::vector<int> ids;

    for (const auto& name : menus.getNames())
        collectEnabled (menus.build (name), ids);

    return ids;
}

void Monkey::runAudio()
{
    if (deviceThread)
        return pumpMessages (1 + random.nextInt (8));

    // From 1 to 8 blocks. Three blocks of 256 at 48 kHz make 768 samples, or 16 ms, and the tone
    // is made exactly that long.
    const auto seconds = (1 + random.nextInt (8)) * blockSize / sampleRate;
    std::vector<float> tone ((std::size_t) juce::roundToInt (seconds * sampleRate));

    for (auto& sample : tone)
    {
        sample = 0.5f * (float) std::sin (tonePhase);
        // The phase carries over to the next call, so the tone continues without a jump, and the
        // wrap keeps it below a full turn.
        tonePhase = std::fmod (tonePhase + juce::MathConstants<double>::twoPi * toneHz / sampleRate,
                               juce::MathConstants<double>::twoPi);
    }

    // Now and then the device breaks its promise about the length of a block.
    const auto promised = blockSize;

    // One time in four, a promised 256 becomes anything from 1 to 768. The length in seconds was
    // fixed above, so the tone still fits.
    if (random.nextInt (4) == 0)
        blockSize = 1 + random.nextInt (3 * promised);

    run (seconds, tone);
    // Put back at once, as later durations are worked out from the block size.
    blockSize = promised;
    pumpMessages (2);
}

void Monkey::sendMidi()
{
    // The device thread has no MIDI input.
    if (! deviceThread)
        hand.sendMidi (*this);
}

void Monkey::pumpMessages (int milliseconds)
{
    // Keeps dispatching for the whole time even when the queue is empty, which lets timers fall
    // due and fire.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
} // namespace corvan::test
