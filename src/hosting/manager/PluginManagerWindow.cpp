/*
 * Runs the plug-in manager's window. Filters and ticks go to the checklist, and the list is
 * refreshed after each change; a search of the disk runs as a job and puts what it finds into the
 * same checklist. Ticks do not touch the host until they are applied, when the window asks for
 * confirmation if there is anything to do, closes, and hands the changes to its callback. The
 * search and the question can both end after the window has gone, so they reach it through a
 * `SafeManager`.
 */
#include "hosting/manager/PluginManagerWindow.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ProgressJob.h"
#include "scanner/BlockList.h"
#include "scanner/PluginSearch.h"

namespace corvan
{
namespace
{
using SafeManager = juce::Component::SafePointer<PluginManagerWindow>;
using Cells = std::initializer_list<std::pair<juce::Component*, int>>;

constexpr int gap = 10;

/** Side by side at their widths, in the middle of the row. */
void placeCentred (juce::Rectangle<int> row, Cells cells)
{
    // Starts one gap short, as there is a gap between cells but none after the last: widths of 210
    // and 120 make -10 + 220 + 130 = 340.
    auto width = -gap;

    for (const auto& cell : cells)
        width += cell.second + gap;

    row = row.withSizeKeepingCentre (width, row.getHeight());

    for (const auto& [component, cellWidth] : cells)
        component->setBounds (row.removeFromLeft (cellWidth + gap).withWidth (cellWidth));
}

void colourKey (juce::TextButton& button, juce::uint32 face)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (face));
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
}

// Anything to scan brings up the scan wording. The wording with the count is for removals alone.
std::unique_ptr<SafeAlertWindow> makeQuestion (const PluginListChanges& changes)
{
    constexpr auto scanMessage =
        "Corvan uses a secure background scanner to protect your session.\n\nIf a plugin is broken or crashes, it will "
        "timeout and be bypassed.\nNote: Some plugins require multiple scans to authorize. You can click 'Rescan "
        "Failed' to try them again later.\n\nDepending on the number of plugins, this may take a few minutes.";

    const auto removeMessage = "You are about to remove " + juce::String (changes.toRemove.size())
                               + " plugins from Corvan.\nAre you sure you want to do this?";

    const auto scans = ! changes.toScan.isEmpty();
    auto alert = showSafeMessageBox (scans ? "Plugin Scanner" : "Remove Plugins", scans ? scanMessage : removeMessage,
                                     juce::MessageBoxIconType::InfoIcon);
    alert->addConfirmAndCancel (scans ? "Start Scan" : "Remove");
    return alert;
}
} // namespace

// Members are built in the order of their declaration, and their initialisers depend on it:
// `checklist` reads `host`, `list` refers to `checklist`, and `folders` to `settings`. Keep that
// order in the header.
PluginManagerWindow::PluginManagerWindow (Engine& engine, ApplyCallback callback)
    : ToolWindow ({ .title = "Plugin Manager", .keys = Keys::escapeClosesAndTabCycles, .alwaysOnTop = true }),
      host (engine.rack.host),
      settings (engine.settings),
      onApply (std::move (callback))
{
    searchBox.setTextToShowWhenEmpty ("Search Plugins...", juce::Colours::grey);
    searchBox.setJustification (juce::Justification::centredLeft);
    // Lets Escape pass through the search box to the window, which closes on it.
    searchBox.setEscapeAndReturnKeysConsumed (false);
    unscannedButton.setClickingTogglesState (true);
    colourKey (scanButton, 0xff2980b9);
    colourKey (applyButton, 0xff005500);

    note.setText ("Note: Find on disk may take a moment for initial scan. Unscanned AU plugins names will show "
                  "correctly once scanned.",
                  juce::dontSendNotification);
    note.setFont (plainFont (12.0f).italicised());
    note.setJustificationType (juce::Justification::centred);

    for (auto* control : std::initializer_list<Component*> {
             &searchBox, &unscannedButton, &selectButton, &deselectButton, &list, &folders.customOnlyButton,
             &folders.clearButton, &folders.folderButtons[0], &folders.folderButtons[1], &rescanButton, &scanButton,
             &applyButton, &note })
        content.addAndMakeVisible (control);

    connectControls();
    // Named with its class because a virtual call in a constructor goes no further than this class
    // anyway.
    PluginManagerWindow::interfaceChanged();

    // The content is a member, so the window must not delete it.
    setContentNonOwned (&content, false);
    setResizable (true, true);
    // The widest row sets the least width: its five keys take 150 + 150 + 110 + 140 + 120 = 670,
    // four gaps add 40, and the margins 20, which makes 730.
    limits.setMinimumSize (730, 300);
    setSize (800, 650);
    centreWindowOnMainDisplay (*this);
}

PluginManagerWindow::~PluginManagerWindow()
{
    // Members are destroyed before the base class, so the window lets go of the content while it
    // still exists.
    clearContentComponent();
}

void PluginManagerWindow::connectControls()
{
    searchBox.onTextChange = unscannedButton.onClick = [this] { applyFilter(); };
    selectButton.onClick = [this] { selectShown (true); };
    deselectButton.onClick = [this] { selectShown (false); };
    rescanButton.onClick = [this] { rescanFailed(); };
    scanButton.onClick = [this] { searchDisk(); };
    applyButton.onClick = [this] { confirmRemoveOrScan(); };
}

void PluginManagerWindow::interfaceChanged()
{
    const auto background = getLookAndFeel().findColour (backgroundColourId);
    const auto orange = juce::Colours::orange.withAlpha (0.9f);

    setBackgroundColour (background);
    // The same orange is darkened on a bright background, where it would be hard to read.
    note.setColour (juce::Label::textColourId,
                    background.getPerceivedBrightness() > 0.5f ? orange.darker (0.7f) : orange);
    // Setting a text colour affects what is typed next. This recolours the text that is already
    // there.
    searchBox.applyColourToAllText (getLookAndFeel().findColour (juce::TextEditor::textColourId));
    sendLookAndFeelChange();
}

void PluginManagerWindow::resized()
{
    ToolWindow::resized();

    // Strips are cut from the bottom upwards, so the calls below run against the order on the
    // screen: the note, the five keys, then the folder keys. The list gets what is left, and so
    // takes up any change in the window's height.
    auto area = content.getLocalBounds().reduced (gap).withTrimmedBottom (5);
    auto top = area.removeFromTop (30);

    searchBox.setBounds (top.removeFromLeft (300));
    unscannedButton.setBounds (top.withTrimmedLeft (gap).withWidth (125));
    deselectButton.setBounds (top.removeFromRight (90));
    selectButton.setBounds (top.withTrimmedRight (5).removeFromRight (80));
    note.setBounds (area.removeFromBottom (20));

    // Takes 50 from the bottom and uses the upper 40, which leaves the gap beneath the keys.
    placeCentred (area.removeFromBottom (40 + gap).withHeight (40), { { &folders.folderButtons[0], 150 },
                                                                      { &folders.folderButtons[1], 150 },
                                                                      { &rescanButton, 110 },
                                                                      { &scanButton, 140 },
                                                                      { &applyButton, 120 } });

    placeCentred (area.removeFromBottom (25 + gap).withHeight (25),
                  { { &folders.customOnlyButton, 210 }, { &folders.clearButton, 120 } });

    list.setBounds (area.reduced (0, gap).withTrimmedBottom (5));
}

void PluginManagerWindow::applyFilter()
{
    checklist.setFilter (searchBox.getText(), unscannedButton.getToggleState());
    list.refresh();
}

void PluginManagerWindow::selectShown (bool selected)
{
    checklist.selectShown (selected);
    list.refresh();
}

void PluginManagerWindow::searchDisk()
{
    // The folders are read when the search starts, and the job works with this set.
    const SearchFolders where { { settings.customFolder1, settings.customFolder2 }, settings.useCustomFoldersOnly };
    // Filled by the job and read by `show` afterwards. Neither needs the window to keep it alive.
    const auto found = std::make_shared<juce::StringArray>();

    const auto search = [&formats = host.formatManager, where, found] (const ProgressCallback&)
    {
        *found = findPluginFilesOnDisk (formats, where);
        return juce::Result::ok();
    };

    const auto show = [safe = SafeManager (this), found] (const juce::Result&)
    {
        if (auto* manager = safe.getComponent())
        {
            // Compared with the known list as it stands at the end of the search, not at its
            // start.
            manager->checklist.setUnscanned (withoutScanned (*found, manager->host.knownPluginList));
            manager->list.refresh();
        }
    };

    constexpr auto text = "Looking for new plugins on disk.\n\nThis may take a moment...";
    // The search makes no use of its progress callback, so it offers no cancel and shows a fixed
    // text in place of a count.
    const ProgressJob::Style style { .title = "Searching...", .canCancel = false, .status = text, .bodyText = text };
    ProgressJob::launch (std::make_unique<ProgressJob> (style, search), show);
}

// Forgets the failures in the host's list and in the block list file before it searches again. It
// scans nothing itself: that waits until the changes are applied.
void PluginManagerWindow::rescanFailed()
{
    host.knownPluginList.clearBlacklistedFiles();

    if (blockListFile().existsAsFile())
        blockListFile().deleteFile();

    searchDisk();
}

void PluginManagerWindow::confirmRemoveOrScan()
{
    const auto changes = checklist.getChanges();

    // With nothing to do there is nothing to ask, but the window still closes and the callback
    // still runs, with empty changes.
    if (changes.toScan.isEmpty() && changes.toRemove.isEmpty())
        return applyAndClose (changes);

    // Holds its own copy of the changes, so the answer applies to the ticks that the question was
    // about. An answer other than 1 leaves the window open as it was.
    const auto onAnswer = [safe = SafeManager (this), changes] (int answer)
    {
        if (auto* manager = safe.getComponent(); manager != nullptr && answer == 1)
            manager->applyAndClose (changes);
    };

    showAlert (makeQuestion (changes), onAnswer);
}

void PluginManagerWindow::applyAndClose (const PluginListChanges& changes)
{
    // Hidden first, because this window stays on top and the callback may open one of its own.
    // `onApply` and `host` are members used after `closeSoon()`, so the window has to outlive this
    // call.
    setVisible (false);
    closeSoon();
    onApply (host, changes);
}
} // namespace corvan
