#include "app/shell/MainWindow.h"

#include "appearance/widgets/ToolWindow.h"
#include "platform/WindowStates.h"

namespace corvan
{
namespace
{
const juce::Colour lightGrey (0xfff0f0f0), darkGrey (0xff202020);
} // namespace

MainWindow::MainWindow (const juce::String& name, std::unique_ptr<juce::AudioProcessorEditor> editor)
    : DocumentWindow (name, lightGrey, allButtons, false)
{
    constexpr int pollMs = 250;

    setUsingNativeTitleBar (true);
    setResizable (true, false);

    if (const auto* limits = editor->getConstrainer())
        setResizeLimits (limits->getMinimumWidth(), limits->getMinimumHeight(), limits->getMaximumWidth(),
                         limits->getMaximumHeight());

    setContentOwned (editor.release(), true);
    centreWindowOnMainDisplay (*this);
    lookAndFeelChanged();
    addToDesktop();
    setVisible (true);
    setFullScreen (true);
    ticks.start (pollMs);
}

MainWindow::~MainWindow()
{
    clearContentComponent();
}

/** The menu bar is translucent, so the background decides whether its lettering can be read. */
void MainWindow::lookAndFeelChanged()
{
    DocumentWindow::lookAndFeelChanged();
    const auto hasLightLettering = findColour (juce::TextButton::textColourOffId).getPerceivedBrightness() > 0.5f;
    setBackgroundColour (hasLightLettering ? darkGrey : lightGrey);
}

void MainWindow::closeButtonPressed()
{
    if (onCloseRequested)
        onCloseRequested();
}

/** Only the tool windows, and minimised rather than hidden: the window manager keeps the frame of a minimised window
    where it was, but places one that has been hidden anew when it is shown again.
*/
void MainWindow::minimisationStateChanged (bool isNowMinimised)
{
    setKnownMinimised (*this, isNowMinimised);

    // Each once: a window that the program brings back meanwhile, to put its question, stays in sight.
    const auto hide = [this] (ToolWindow& window)
    {
        if (window.isVisible() && ! window.isMinimised()
            && std::ranges::none_of (hiddenWithThis, [&window] (auto& hidden) { return hidden == &window; }))
        {
            hiddenWithThis.emplace_back (&window);
            minimiseWithMainWindow (window, true);
        }
    };

    if (isNowMinimised)
        return forEachToolWindow (hide);

    for (auto& window : std::exchange (hiddenWithThis, {}))
    {
        if (window != nullptr)
            minimiseWithMainWindow (*window, false);
    }
}

bool MainWindow::keyPressed (const juce::KeyPress& key)
{
    auto* editor = getContentComponent();
    return ! editor->hasKeyboardFocus (true) && editor->keyPressed (key);
}

bool MainWindow::keyStateChanged (bool isKeyDown)
{
    auto* editor = getContentComponent();
    return ! editor->hasKeyboardFocus (true) && editor->keyStateChanged (isKeyDown);
}

void MainWindow::tick()
{
    // On X11 the framework does not report this by itself.
    minimisationStateChanged (isMinimised());
    followMinimisedToolWindows();
    floatOtherWindows();
    takeFocusGivenUnannounced();
}

/** The window manager may hand this window the focus without the framework hearing of it, and its menus then close
    as soon as they open, until something inside is clicked. So the face takes the focus that the window has.
*/
void MainWindow::takeFocusGivenUnannounced()
{
    auto* content = getContentComponent();
    auto* peer = getPeer();

    if (content != nullptr && peer != nullptr && peer->isFocused()
        && juce::Component::getCurrentlyFocusedComponent() == nullptr)
        content->grabKeyboardFocus();
}

void MainWindow::floatOtherWindows()
{
    static const juce::Identifier floating ("floating");
    const auto appInFront = juce::Process::isForegroundProcess();

    for (int i = 0; i < getNumTopLevelWindows(); ++i)
    {
        auto& window = *getTopLevelWindow (i);

        // The window manager forgets the state of a hidden window.
        if (! window.isVisible())
            window.getProperties().remove (floating);
        else if (&window != this && window.getProperties().set (floating, appInFront))
            setFloating (window, appInFront);
    }
}
} // namespace corvan
