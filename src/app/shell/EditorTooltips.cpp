/*
 * Each pointer event renews a time stamp and makes sure the window exists; a repeating check later
 * frees both window and timer.
 */
#include "app/shell/EditorTooltips.h"

namespace corvan
{
namespace
{
/** Long enough for a tip to come and be read, or for the pointer to move on to another. */
constexpr juce::uint32 idleMs = 3000;
constexpr int checkMs = 1000;
} // namespace

EditorTooltips::Window::Window (juce::Component& editor, const Parameter& wanted, int delayMs)
    : TooltipWindow (&editor, delayMs),
      showTips (wanted)
{
}

// The setting is read at each lookup, so a switch takes effect at once; an empty string shows no
// tip.
juce::String EditorTooltips::Window::getTipFor (juce::Component& control)
{
    return showTips.isOn() ? TooltipWindow::getTipFor (control) : juce::String();
}

EditorTooltips::EditorTooltips (juce::Component& editorToWatch, const Parameter& wanted, int tipDelayMs)
    : editor (editorToWatch),
      showTips (wanted),
      delayMs (tipDelayMs)
{
    editor.addMouseListener (this, true);
}

EditorTooltips::~EditorTooltips()
{
    editor.removeMouseListener (this);
}

void EditorTooltips::wake()
{
    lastMoveMs = juce::Time::getMillisecondCounter();

    if (window == nullptr)
        window = std::make_unique<Window> (editor, showTips, delayMs);

    idleCheck.start (checkMs);
}

void EditorTooltips::sleepIfIdle()
{
    // Unsigned subtraction survives the counter's wrap: a move at 4294967000 checked at 1000 gives
    // 1296 ms, so the window stays.
    if (juce::Time::getMillisecondCounter() - lastMoveMs < idleMs || (window != nullptr && window->isVisible()))
        return;

    window.reset();
    idleCheck.stop();
}
} // namespace corvan
