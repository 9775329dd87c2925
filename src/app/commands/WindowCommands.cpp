/*
 * Ties commands to the tool windows they open. Most go through addWindow(), which keeps a slot for
 * each command id and decides from it whether to open a window, toggle it or raise it. The plugin
 * manager, the loop benches and the track order window are opened by direct calls instead.
 * Destroying this object closes the tool windows.
 */
#include "app/commands/WindowCommands.h"

#include "appearance/designer/SkinEditorWindow.h"
#include "appearance/designer/ThemeEditorWindow.h"
#include "console/PerformanceWindow.h"
#include "console/TrackReorderWindow.h"
#include "console/mixer/FullMixerWindow.h"
#include "hosting/manager/PluginManagerWindow.h"
#include "loopbench/window/LoopBenchWindow.h"
#include "settings/midimap/MidiMapWindow.h"
#include "settings/punch/PunchWindow.h"
#include "settings/typing/MusicalTypingWindow.h"
#include "tools/locators/LocatorsWindow.h"
#include "tools/overview/WaveformOverviewWindow.h"
#include "tools/splice/CollageWindow.h"

namespace corvan
{
WindowCommands::WindowCommands (const CommandContext& context) : CommandFamily (context)
{
    using enum Again;

    // Windows marked toggles are passed to toggleToolWindow() when the command runs again, and
    // those marked raises to raiseToolWindow(), so repeating the command never toggles them.
    addWindow (command::fullMixer, toggles, [this] { return openToolWindow<FullMixerWindow> (processor); });
    addWindow (command::spliceBench, toggles, [this] { return openToolWindow<CollageWindow> (processor); });
    addWindow (command::performanceMonitor, raises, [this] { return openToolWindow<PerformanceWindow> (processor); });
    addWindow (command::locators, toggles, [this] { return openToolWindow<LocatorsWindow> (processor); });
    addWindow (command::musicalKeyboard, raises, [this] { return openToolWindow<MusicalTypingWindow> (processor); });
    addWindow (command::midiMap, toggles, [this] { return openToolWindow<MidiMapWindow> (processor); });
    addWindow (command::allWaveforms, toggles, [this] { return openToolWindow<WaveformOverviewWindow> (processor); });
    addWindow (command::skinEditor, toggles,
               [this] { return openToolWindow<SkinEditorWindow> (engine.settings.siteAddress); });
    // The CRT display mode hides the colours, and is ended whether the window is new or only raised.
    addWindow (
        themeMenu::editColours, raises, [this] { return openToolWindow<ThemeEditorWindow> (editor.getThemes()); },
        [this] { editor.getThemes().setWireframeMode (false); });

    // The window's slot is filed under this command id, which closePunchSettings uses below to
    // find it.
    addWindow (command::punchSettings, raises, [this] { return openToolWindow<PunchWindow> (processor); });
    commands.add (command::closePunchSettings,
                  [this]
                  {
                      // A null slot means that there is no punch window to close, and the command
                      // does nothing.
                      if (auto& punch = toolWindowSlots[command::punchSettings]; punch != nullptr)
                          punch->closeToolWindow();
                  });

    commands.add (command::managePlugins,
                  [this] { openToolWindow<PluginManagerWindow> (engine, rescanPluginsFromManager); });
    commands.add (command::loopBench, [this] { togglePrimaryLoopBench (processor); });
    commands.add (command::addLoopBench, [this] { addLoopBench (processor); });
    commands.add (command::reorderTracks, [this] { openToolWindow<TrackReorderWindow> (engine); });
}

WindowCommands::~WindowCommands()
{
    // Done in the destructor's body, while the members inherited from CommandFamily still exist.
    closeAllToolWindows();
}

void WindowCommands::addWindow (int commandId, Again again, std::function<ToolWindow*()> open,
                                std::function<void()> beforeShowing)
{
    // The command keeps a reference to its slot, so the container must not move its elements when
    // later calls add more. The other arguments are copied, as they are needed long after this
    // method returns.
    const auto show = [&window = toolWindowSlots[commandId], again, open, beforeShowing]
    {
        // Runs before the slot is looked at, so it applies to a new window and an existing one
        // alike. It is optional, and an empty function is skipped.
        if (beforeShowing)
            beforeShowing();

        // The first run finds the slot null, opens the window and stores it. The next run, with
        // that window still in the slot, goes by the value of again.
        if (window == nullptr)
            window = open();
        else if (again == Again::toggles)
            toggleToolWindow (*window);
        else
            raiseToolWindow (*window);
    };

    commands.add (commandId, show);
}
} // namespace corvan
