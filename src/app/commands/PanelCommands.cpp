/*
 * Opens the import, export and settings panels, and the audio setup window in place of the
 * settings while the tape room is shown. An import goes from the file chooser, or straight from
 * importFiles(), through an analysis in a background job to its panel, and a request counter drops
 * results that a later import has overtaken. Before the export panel, or settings opened by their
 * toggle, tool windows without unsaved work are closed. The panels get close actions from
 * closerOf(), so that they can ask for their own removal.
 */
#include "app/commands/PanelCommands.h"

#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ProgressJob.h"
#include "settings/SafeAudioSetupWindow.h"
#include "settings/panel/SettingsPanel.h"
#include "tools/transfer/ExportPanel.h"
#include "tools/transfer/ImportPanel.h"

namespace corvan
{
namespace
{
constexpr auto importPatterns = "*.wav;*.aiff;*.mp3;*.flac";

/** Tool windows would cover a panel. A bench that holds a loop stays, or the loop would be lost. */
void closeUnlessHoldingWork (ToolWindow& window)
{
    if (! window.holdsUnsavedWork())
        window.closeToolWindow();
}
} // namespace

PanelCommands::PanelCommands (const CommandContext& context, ShortcutBindings& bindings)
    : CommandFamily (context),
      shortcuts (bindings)
{
    commands.add (command::importAudio, [this] { chooseAudioToImport(); });
    commands.add (command::bounceMix, [this] { bounceMix(); });
    commands.add (command::settings, [this] { toggleSettings(); });
    commands.add (command::metronomeSettings, [this] { openSettings (SettingsPanel::metronomeTab); });
}

void PanelCommands::importFiles (juce::StringArray paths)
{
    // An import that is turned away here doesn't raise the counter, so an analysis already under
    // way may still show its panel.
    if (paths.isEmpty() || editor.isShowingTapeRoom() || refusesAsReadOnly ("Importing audio is"))
        return;

    // True makes the order ignore case, so "b.wav" and "A.wav" come out as A, b. The cancel
    // message below names the first file of this order.
    paths.sort (true);
    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (juce::File (path));

    // A long file takes seconds to scan, which go by on a worker while the window answers.
    auto analysis = std::make_shared<std::optional<FileAnalysis>>();
    // Each job remembers its own number. If imports 4 and 5 overlap, job 4 finds the counter at 5
    // when it ends and drops its result, even a failure.
    const auto request = ++importRequests;

    // The job writes the result and the completion reads it, and the shared pointer keeps it alive
    // for both. An empty optional is how a scan that stopped short is told apart.
    const auto analyse = [files, analysis] (const ProgressCallback& report)
    {
        *analysis = FileAnalysis::of (files, report);
        return analysis->has_value() ? juce::Result::ok() : juce::Result::fail ("The analysis stopped short.");
    };

    const auto analysed = [this, files, analysis, request] (const juce::Result& checked)
    {
        // Files dropped meanwhile take the panel's place, and the face may have gone.
        if (request != importRequests || editor.isShowingTapeRoom())
            return;

        if (! analysis->has_value())
            return reportFailure ("Import Failed", checked);

        // closePanel() only posts the removal, so the face is refreshed while the panel still
        // exists.
        const auto close = [this, closePanel = panels.closerOf (Panel::importAudio)]
        {
            closePanel();
            editor.refreshFace();
        };

        // The double dereference goes through the shared pointer and then the optional, which the
        // check above has shown to be filled.
        panels.show (Panel::importAudio, std::make_unique<ImportPanel> (engine, files, **analysis, close));
    };

    const ProgressJob::Style style { .title = "Checking Audio...",
                                     .showAfterMs = 1000,
                                     .whenCancelled =
                                         cancelled ("Importing '" + files.getFirst().getFileName() + "'", "the tape") };

    ProgressJob::launch (std::make_unique<ProgressJob> (style, analyse), whileAlive (analysed));
}

bool PanelCommands::isImportable (const juce::String& path)
{
    // Case is ignored: "Take.WAV" matches "*.wav", while "take.ogg" matches none of the patterns.
    // The file itself isn't opened.
    const auto matches = [&path] (const juce::String& pattern) { return path.matchesWildcard (pattern, true); };
    // The file chooser filters by the same list, so a type added there is accepted in both places.
    const auto patterns = juce::StringArray::fromTokens (importPatterns, ";", {});
    return std::any_of (patterns.begin(), patterns.end(), matches);
}

void PanelCommands::openAudioSetup (std::function<void()> onClosed)
{
    openToolWindow<SafeAudioSetupWindow> (processor.deviceManager, std::move (onClosed));
}

bool PanelCommands::closeOnPress (const juce::MouseEvent& press)
{
    // Settings come first, and the loop ends at the first panel that is open, so one press closes
    // one panel at most.
    for (const auto which : { Panel::settings, Panel::exportMix })
    {
        if (auto* panel = panels.get (which))
        {
            // A press on a control inside the panel has that control as its component, hence the
            // test for children as well.
            if (press.originalComponent != panel && ! panel->isParentOf (press.originalComponent))
                panels.close (which);

            // True means that a panel was open, even when the press fell inside it and closed
            // nothing.
            return true;
        }
    }

    return false;
}

void PanelCommands::chooseAudioToImport()
{
    // Asked before the chooser opens, so that nobody picks files in vain. importFiles() asks
    // again, as it can also be called directly.
    if (refusesAsReadOnly ("Importing audio is"))
        return;

    const auto import = [this] (const juce::Array<juce::File>& files)
    {
        juce::StringArray paths;

        // Entries that aren't existing files are dropped. If none is left, importFiles() gets an
        // empty list and returns at once.
        for (const auto& file : files)
            if (file.existsAsFile())
                paths.add (file.getFullPathName());

        importFiles (paths);

        // Where the chooser stood, the face may not have drawn itself again.
        editor.getEditor().repaint();
    };

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    picker.chooseSeveralToOpen ("Import Audio", home, importPatterns, import);
}

void PanelCommands::bounceMix()
{
    // During a live bounce the same command goes to finishLiveMixdown() instead. This comes before
    // the tape room check, so it works there too.
    if (processor.liveBounce.isBouncing())
        return finishLiveMixdown (processor.liveBounce);

    if (editor.isShowingTapeRoom())
        return;

    // A window with unsaved work stays open here, and show() then minimises it if it overlaps the
    // panel.
    forEachToolWindow (closeUnlessHoldingWork);
    panels.show (Panel::exportMix, std::make_unique<ExportPanel> (processor, panels.closerOf (Panel::exportMix)));
}

void PanelCommands::toggleSettings()
{
    if (editor.isShowingTapeRoom())
        return openAudioSetup();

    // Comes before the tool windows are closed, so that closing the settings leaves them alone.
    if (panels.get (Panel::settings) != nullptr)
        return panels.close (Panel::settings);

    forEachToolWindow (closeUnlessHoldingWork);
    openSettings (SettingsPanel::audioTab);
}

// The metronome command calls this directly, so it doesn't close the settings when they are open
// but replaces them with a panel on its own tab.
void PanelCommands::openSettings (int firstTab)
{
    if (editor.isShowingTapeRoom())
        return;

    // The hooks capture this object, which therefore has to outlive the panel.
    SettingsPanelHooks hooks { .close = panels.closerOf (Panel::settings),
                               .refreshConsole = [this] { editor.refreshFace(); },
                               .chooseLibraryFolder = [this] { commands.run (command::changeLibraryFolder); } };

    panels.show (Panel::settings, std::make_unique<SettingsPanel> (processor, shortcuts, std::move (hooks),
                                                                   (SettingsPanel::Tab) firstTab));
}
} // namespace corvan
