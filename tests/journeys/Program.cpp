/*
 * Starts the program as a child process and works it through command-line tools, chiefly xdotool.
 * A test first names a window with expectWindow or watchWindow; the id found is kept in `window`,
 * which click, showsColour and closeWindow then use, while keys go to whatever has the focus. The
 * waits for a window or for the exit poll through waitUntil, which throws at its deadline. The
 * process id goes back to zero when the child is reaped, by waitForExit or by kill, which the
 * destructor calls.
 */
#include "journeys/Program.h"

#include "harness/ScratchHome.h"
#include "support/AudioFiles.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvan::test
{
namespace
{
void xdotool (const juce::StringArray& arguments)
{
    runTool ("xdotool", arguments);
}

void addTimes (juce::StringArray& keys, const juce::String& key, int count)
{
    while (--count >= 0)
        keys.add (key);
}
} // namespace

void waitUntil (const juce::String& what, const std::function<bool()>& condition, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    // The condition is tried before the clock is looked at, so it runs at least once, and a slow
    // one can overrun the time-out by its own length.
    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error ("Waited in vain for " + what.toStdString());

        std::this_thread::sleep_for (50ms);
    }
}

namespace
{
/** The administrator's powers over files go from what the process and whatever it starts may ever have. */
bool dropPowersOverFiles()
{
    constexpr int powers[] = { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER };

    for (const auto power : powers)
        if (prctl (PR_CAPBSET_DROP, power, 0, 0, 0) != 0)
            return false;

    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};

    if (syscall (SYS_capget, &header, data) != 0)
        return false;

    // An administrator's new program gets its inheritable powers as well as those of the bounding
    // set, so both must lose the three. Their numbers are 1, 2 and 3, all below 32, so their bits
    // lie in the first data word.
    for (const auto power : powers)
        data[0].inheritable &= ~(1u << power);

    return syscall (SYS_capset, &header, data) == 0 && prctl (PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
}
} // namespace

juce::String Program::whyFileModesCannotBeObeyed()
{
    if (geteuid() != 0)
        return {};

    // A power dropped from the bounding set cannot be taken back, so the attempt is made in a
    // child that exits at once and the test process keeps its own.
    const auto child = fork();

    if (child == 0)
        _exit (dropPowersOverFiles() ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;

    if (child < 0 || waitpid (child, &status, 0) != child || ! WIFEXITED (status) || WEXITSTATUS (status) != 0)
        return "this process runs as the administrator and may not give up its powers over files";

    return {};
}

Program::Program (const juce::File& toOpen, Audio audio, const juce::File& home, FileModes modes)
{
    const auto path = toOpen.getFullPathName().toStdString();
    // The env command reads a leading NAME=value as a variable to set. With JACK in use, "--"
    // fills the same place and merely ends the options.
    const auto* server = audio == Audio::none ? "JACK_DEFAULT_SERVER=none" : "--";
    processId = fork();

    if (processId == 0)
    {
        if (home != juce::File())
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        // The kernel kills the program when the thread that started it ends, even if no destructor
        // runs. The setting outlasts the exec below.
        prctl (PR_SET_PDEATHSIG, SIGKILL);

        // The administrator's inheritable powers are none, so the program gets only those that are left.
        if (modes == FileModes::obeyed && ! dropPowersOverFiles())
            _exit (EXIT_FAILURE);

        // An empty path becomes the null that ends the argument list, so the program starts
        // without a file.
        execlp ("env", "env", server, CORVAN_PROGRAM, path.empty() ? nullptr : path.c_str(), nullptr);
        // Reached only if the exec fails. Unlike exit, _exit runs none of the exit handlers that
        // this copy of the test process inherited.
        _exit (EXIT_FAILURE);
    }
}

Program::~Program()
{
    kill();
}

bool Program::hasWindow (const juce::String& title) const
{
    return findWindow (title).has_value();
}

void Program::expectWindow (const juce::String& title)
{
    const auto isFocused = [&] { return runTool ("xdotool", { "getwindowfocus" }).trim() == window; };

    // The focus may still be passing between windows as the program takes it, and a key typed meanwhile would reach
    // no control of the window, so it has to stay a moment.
    const auto hasFocus = [&]
    {
        // Looked up again at each attempt, so a window that is replaced while it opens is still
        // found. The id stays behind for the calls that follow.
        window = findWindow (title).value_or ("");

        if (window.isEmpty())
            return false;

        xdotool ({ "windowactivate", window });

        if (! isFocused())
            return false;

        std::this_thread::sleep_for (std::chrono::milliseconds (250));
        return isFocused();
    };

    try
    {
        waitUntil ("the window " + title.quoted(), hasFocus);
    }
    catch (const std::runtime_error&)
    {
        throw std::runtime_error ("Waited in vain for the window " + title.quoted().toStdString()
                                  + "; the program shows " + describeWindows().toStdString());
    }
}

void Program::watchWindow (const juce::String& title)
{
    waitUntil ("the window " + title.quoted(),
               [&] { return (window = findWindow (title).value_or ("")).isNotEmpty(); });
}

// All keys go in one xdotool call, in order, to the window that has the focus, which need not be
// `window`.
void Program::press (const juce::StringArray& keys)
{
    auto arguments = keys;
    arguments.insert (0, "key");
    xdotool (arguments);
}

void Program::type (const juce::String& text)
{
    // The "--" keeps a text that begins with a dash from being read as an option.
    xdotool ({ "type", "--", text });
}

void Program::hold (const juce::String& key, std::chrono::milliseconds length)
{
    xdotool ({ "keydown", key });
    std::this_thread::sleep_for (length);
    xdotool ({ "keyup", key });
}

void Program::click (juce::Point<int> place)
{
    xdotool ({ "mousemove", "--window", window, juce::String (place.x), juce::String (place.y), "click", "1" });
}

bool Program::showsColour (juce::Point<int> place, juce::Colour colour) const
{
    const auto crop = juce::String::formatted ("1x1+%d+%d", place.x, place.y);
    // At 8 bits a channel the pixel is printed with two hex digits for each, which is the form
    // that toDisplayString gives: opaque red is FF0000 there and #FF0000 here.
    const auto pixel = runTool ("import", { "-silent", "-window", window, "-crop", crop, "-depth", "8", "txt:-" });
    return pixel.contains ("#" + colour.toDisplayString (false));
}

void Program::chooseFromMenu (Menu menu, std::initializer_list<int> steps)
{
    constexpr int barMiddle = 12;

    // A click that comes while the window is still busy (opening a reel, say) is lost, so it is repeated. A menu also
    // closes at once while the program has lost the focus, so the window is given it again first. And a menu that
    // closes as soon as it opens has been seen to open again after a click elsewhere in the window, so an attempt
    // that fails ends with a click on the bare end of the menu bar, where nothing is.
    constexpr juce::Point bareEndOfBar (1880, barMiddle);

    const auto opensMenu = [&]
    {
        xdotool ({ "windowactivate", window });
        std::this_thread::sleep_for (100ms);
        // The value of the enum is the distance from the left edge, so Menu::tools is clicked at
        // (185, 12).
        click ({ (int) menu, barMiddle });
        const auto deadline = std::chrono::steady_clock::now() + 5s;

        while (std::chrono::steady_clock::now() < deadline)
        {
            if (hasWindow ("menu"))
                return true;

            std::this_thread::sleep_for (50ms);
        }

        click (bareEndOfBar);
        return false;
    };

    try
    {
        waitUntil ("the menu", opensMenu);
    }
    catch (const std::runtime_error&)
    {
        throw std::runtime_error ("Waited in vain for the menu; the program shows " + describeWindows().toStdString());
    }

    juce::StringArray keys;

    // A sub-menu opens on its first item.
    for (const auto& step : steps)
    {
        // Addresses are compared, not values, so a later step equal to the first still counts as a
        // sub-menu. Since Right already selects the first item there, the steps { 3, 2 } become
        // Down three times, Right, Down once, Return.
        const auto isSubMenu = &step != steps.begin();
        addTimes (keys, "Right", isSubMenu ? 1 : 0);
        addTimes (keys, "Down", isSubMenu ? step - 1 : step);
    }

    keys.add ("Return");
    press (keys);
}

void Program::answer (const juce::String& title, int button)
{
    expectWindow (title);

    juce::StringArray keys;
    // Button 0 takes no Tab, as the question is expected to open with the focus on it; button 2
    // takes two.
    addTimes (keys, "Tab", button);
    keys.add ("Return");
    press (keys);
    waitUntilGone (title);
}

void Program::closeWindow()
{
    runTool ("wmctrl", { "-i", "-c", window });
}

void Program::waitUntilGone (const juce::String& title) const
{
    // `window` is left as it was, so after a close it still holds the old id, and expectWindow has
    // to come before the next click.
    waitUntil ("the end of " + title.quoted(), [&] { return ! hasWindow (title); });
}

std::vector<float> Program::listen (int seconds) const
{
    const auto file = scratchFile ("heard.wav");
    const auto ports = juce::StringArray::fromLines (runTool ("jack_lsp", { ":out_1" }));
    runTool ("jack_rec", { "-f", file.getFullPathName(), "-d", juce::String (seconds), "-b", "24", ports[0] });

    // A recording that cannot be read throws here and does not pass for silence.
    const auto heard = readAudioFile (file).value();
    const auto* samples = heard.samples.getReadPointer (0);
    return { samples, samples + heard.samples.getNumSamples() };
}

int Program::waitForExit()
{
    auto status = 0;

    try
    {
        // With WNOHANG, waitpid returns 0 while the program runs. The call that returns its id
        // also reaps it and fills in the status, so that happens only once.
        waitUntil ("the end of the program", [&] { return waitpid (processId, &status, WNOHANG) == processId; });
    }
    catch (const std::runtime_error&)
    {
        // The stacks are taken while the program still hangs. The process id is kept on this path,
        // so the destructor can still kill it.
        const auto stacks = runTool ("gdb", { "-p", juce::String (processId), "-batch", "-ex", "thread apply all bt" });
        throw std::runtime_error ("Waited in vain for the end of the program, which shows "
                                  + describeWindows().toStdString() + "\n" + stacks.toStdString());
    }

    // The system may give a reaped id to another process, so kill must not find it here.
    processId = 0;
    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
}

void Program::kill()
{
    if (processId > 0)
    {
        ::kill (processId, SIGKILL);
        // The wait reaps the killed child, and the zero left behind makes a second call do
        // nothing.
        waitpid (std::exchange (processId, 0), nullptr, 0);
    }
}

juce::StringArray Program::findWindows (const juce::String& title) const
{
    const auto found = runTool ("xdotool", { "search", "--onlyvisible", "--pid", juce::String (processId) });
    juce::StringArray ids;

    // Names are compared whole, so "Take" does not match "Take*". Windows that share a title are
    // all kept, as with a menu and its open sub-menu.
    for (const auto& id : juce::StringArray::fromTokens (found.trim(), false))
        if (runTool ("xdotool", { "getwindowname", id }).trimEnd() == title)
            ids.add (id);

    return ids;
}

juce::String Program::describeWindows() const
{
    juce::StringArray shown;
    const auto found = runTool ("xdotool", { "search", "--onlyvisible", "--pid", juce::String (processId) });

    for (const auto& id : juce::StringArray::fromTokens (found.trim(), false))
        shown.add (runTool ("xdotool", { "getwindowname", id }).trimEnd().quoted());

    return shown.joinIntoString (", ") + ", with the focus on "
           + runTool ("xdotool", { "getwindowfocus", "getwindowname" }).trimEnd().quoted();
}

std::optional<juce::String> Program::findWindow (const juce::String& title) const
{
    const auto ids = findWindows (title);
    return ids.isEmpty() ? std::nullopt : std::optional (ids[0]);
}
} // namespace corvan::test
