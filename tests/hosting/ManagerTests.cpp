/*
 * Runs plugin scans, the disk search and the manager window in a scratch folder, with the built
 * scanner or a shell script in its place. A scan works in the background, so a test starts it,
 * calls finish to pump messages until no job runs, then reads the notices, the plugin list and the
 * files on disk. takeNotice dismisses what it returns, so the order of its calls matters. The
 * checklist test needs none of this and drives its object directly.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/ScratchHome.h"
#include "hosting/HostingTest.h"
#include "hosting/manager/PluginManagerWindow.h"
#include "platform/UserFolders.h"
#include "scanner/BlockList.h"
#include "scanner/PluginSearch.h"
#include "support/XmlFiles.h"

#include <csignal>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

// Creates missing parents too, and an existing folder counts as success, so a path may be asked
// for again.
juce::String makeBundle (const juce::String& path)
{
    EXPECT_TRUE (scratchFile (path).createDirectory().wasOk());
    return scratchFile (path).getFullPathName();
}

juce::File makeScanner (const juce::String& commands)
{
    const auto script = scratchFile ("scanner");
    // Written without a byte order mark and with plain line feeds, because #! must be the first
    // bytes and a carriage return would become part of the commands.
    EXPECT_TRUE (script.replaceWithText ("#!/bin/sh\n" + commands + "\n", false, false, "\n"));
    return script;
}

struct PluginScan : HostingTest
{
    // Runs before the base destructor, so a job left by a test that stopped early ends while the
    // rack still exists.
    ~PluginScan() override { ProgressJob::finishAll(); }

    static void finish() { ASSERT_TRUE (runMessagesUntil (std::not_fn (ProgressJob::isAnyRunning), 300s)); }

    /** The title and the text of the notice, which it dismisses. */
    static juce::String takeNotice()
    {
        const auto* alert = openAlert();

        if (alert == nullptr)
            return {};

        const auto text = alert->getName() + ": " + alert->getProperties()["bodyText"].toString();
        answerAlert ("OK");
        return text;
    }

    juce::KnownPluginList& list = rack.host.knownPluginList;
};

TEST_F (PluginScan, KnowsTheSoundPluginsAfterwardsAndReportsTheOneThatCrashed)
{
    const auto crashing = juce::File (CORVAN_TEST_PLUGINS).getChildFile ("Crashing.vst3").getFullPathName();
    startPluginScan (rack.host, { "/usr/lib/vst3/ZamEQ2.vst3", crashing, "/No such.vst3" },
                     { juce::File (CORVAN_SCANNER), 120s });
    finish();

    EXPECT_TRUE (takeNotice().startsWith ("Scan Complete (2 Skipped): 2 plugin(s)"));
    EXPECT_EQ (SafePluginScanner::getReportFile().loadFileAsString().replace ("\r\n", "|"),
               "Corvan Plugin Scan Failure Report||- Crashing.vst3|  Reason: Failed to instantiate (Missing license, "
               "missing dependencies, or incompatible architecture).||- No such.vst3|  Reason: Plugin file does not "
               "exist: /No such.vst3||");

    // A second host has scanned nothing itself, so what it knows must come from the saved list.
    const PluginHost nextRun;
    EXPECT_EQ (nextRun.knownPluginList.getTypes()[0].name, "ZamEQ2");
    EXPECT_EQ (nextRun.knownPluginList.getBlacklistedFiles(), juce::StringArray (crashing, "/No such.vst3"));
}

TEST_F (PluginScan, JudgesAPluginByWhatTheScannerDid)
{
    const juce::String reply ("echo '<SCAN_RESULT><PLUGIN name=\"One\" file=\"/One.vst3\"/></SCAN_RESULT>'");

    // Each case is a script, its time limit and the start of the expected reason, empty for
    // success. The first prints 100,000 lines of 8 bytes, about 800 kB, more than a pipe usually
    // holds, so the output must be drained while the child runs. The third gives a valid reply but
    // exits with 3, which still counts as a failure.
    const std::tuple<juce::String, std::chrono::seconds, const char*> cases[] = {
        { "yes chatter | head -n 100000; " + reply, 120s, "" },
        { "echo '<SCAN_RESULT><PLUGIN'", 120s, "Failed to instantiate" },
        { reply + "; exit 3", 120s, "Failed to instantiate" },
        { "sleep 600", 1s, "Crashed or hung" },
    };

    for (const auto& [commands, timeout, reason] : cases)
    {
        SafePluginScanner scanner ({ "/One.vst3" }, { makeScanner (commands), timeout });
        scanner.run ([] (double) { return true; });

        const auto failures = scanner.getFailures();
        EXPECT_EQ (failures.empty(), *reason == 0) << commands;
        EXPECT_TRUE (failures.empty() || failures[0].reason.startsWith (reason)) << commands;
    }

    // A missing scanner says nothing about the plugin: the failure is reported, yet the plugin
    // stays off the blacklist.
    SafePluginScanner scanner ({ "/One.vst3" }, { scratchFile ("absent") });
    scanner.run ([] (double) { return true; });
    scanner.addResultsTo (list);
    EXPECT_EQ (scanner.getFailures().at (0).reason, "Scanner engine missing.");
    EXPECT_TRUE (list.getBlacklistedFiles().isEmpty());
}

TEST_F (PluginScan, CancellingOrQuittingLeavesNoProcessAndBlamesNoPlugin)
{
    const std::function<void()> endings[] = { [] { answerAlert ("Cancel"); }, ProgressJob::finishAll };
    const auto note = scratchFile ("process");

    for (const auto& end : endings)
    {
        // Otherwise the second round could read the first round's process number.
        note.deleteFile();
        startPluginScan (rack.host, { note.getFullPathName() }, { makeScanner ("echo $$ > \"$1\"; sleep 600"), 600s });
        // The script writes its process number to the path it is given, here the note. The line
        // feed comes last, so the number is complete once that is there.
        ASSERT_TRUE (runMessagesUntil ([&] { return note.loadFileAsString().endsWith ("\n"); }));

        end();
        finish();
        // Signal 0 delivers nothing and only asks whether the process exists. A child that has
        // ended but was not waited for would still count.
        EXPECT_NE (kill (note.loadFileAsString().getIntValue(), 0), 0);
        EXPECT_EQ (takeNotice(), "");
        EXPECT_TRUE (list.getBlacklistedFiles().isEmpty());
    }
}

TEST_F (PluginScan, WarnsWhenTheListOrTheReportCannotBeWritten)
{
    applyPluginManagerChanges (rack.host, {});
    EXPECT_TRUE (takeNotice().startsWith ("Plugins Updated"));

    // A folder with something in it now stands where the file should go, which blocks writing
    // whatever the user's permissions are.
    for (const auto& file : { PluginHost::getKnownPluginsFile(), SafePluginScanner::getReportFile() })
        ASSERT_TRUE (file.deleteFile() && file.getChildFile ("in the way").createDirectory().wasOk());

    applyPluginManagerChanges (rack.host, {});
    EXPECT_TRUE (takeNotice().startsWith ("Plugin List Not Saved"));

    startPluginScan (rack.host, { "/One.vst3" }, { makeScanner ("exit 1"), 120s });
    finish();
    // The scan's own notice comes first and the list's second; the third call shows that no more
    // follow.
    EXPECT_TRUE (takeNotice().contains ("The report could not be saved"));
    EXPECT_TRUE (takeNotice().startsWith ("Plugin List Not Saved"));
    EXPECT_EQ (takeNotice(), "");
}

TEST_F (PluginScan, TheDiskSearchFindsEachWholeBundleOnce)
{
    const auto own = makeBundle (".vst3/Own.vst3"), custom = makeBundle ("fx/deep/Custom.vst3");
    // Contents lies inside Custom.vst3. Searching it as well shows that a bundle within a bundle
    // is not listed.
    const auto inner = juce::File (makeBundle ("fx/deep/Custom.vst3/Contents/Inner.vst3")).getParentDirectory();
    // Its folder's name begins with fx, so comparing paths as bare text would take it for a part
    // of fx.
    makeBundle ("fx-old/Neighbour.vst3");

    const auto find = [this] (const juce::StringArray& folders, bool customOnly) {
        return findPluginFilesOnDisk (rack.host.formatManager, { folders, customOnly });
    };

    EXPECT_TRUE (find ({}, false).contains (own));
    EXPECT_TRUE (find ({ "", "" }, true).isEmpty());
    EXPECT_EQ (find ({ makeBundle ("fx"), makeBundle ("fx/deep"), inner.getFullPathName() }, true),
               juce::StringArray (custom));
}

TEST_F (PluginScan, TheManagerHandsOverWhatIsTickedEvenWhileItIsHidden)
{
    juce::PluginDescription old;
    old.name = "Old";
    old.fileOrIdentifier = makeBundle ("fx/Old.vst3");
    list.addType (old);

    const auto failed = makeBundle ("fx/Failed.vst3"), fresh = makeBundle ("fx/Big, Warm.vst3");
    list.addToBlacklist (failed);
    ASSERT_TRUE (blockPlugin (failed).wasOk());
    engine.settings.customFolder2 = makeBundle ("fx");

    std::optional<PluginListChanges> applied;
    const auto& window =
        *openToolWindow<PluginManagerWindow> (engine, [&] (auto&, auto changes) { applied = changes; });
    const auto numRows = [&] { return descendantsOf<juce::ListBox> (window)[0]->getModel()->getNumRows(); };

    click (window, "Use Custom VST Folders Only");
    // Unticks Old, which the next filter then hides; it must still arrive in toRemove.
    click (window, "Deselect All");
    click (window, "Unscanned Only");
    click (window, "Scan Folders");
    finish();
    EXPECT_EQ (numRows(), 1);

    click (window, "Rescan Failed");
    finish();
    EXPECT_FALSE (blockListFile().exists());

    click (window, "Apply Changes");
    answerAlert ("Cancel");
    EXPECT_FALSE (applied);

    click (window, "Apply Changes");
    answerAlert ("Start Scan");
    // The window is gone after this, so neither window nor numRows may be used below.
    ASSERT_TRUE (runMessagesUntil ([] { return openWindows().isEmpty(); }));
    EXPECT_EQ (applied->toScan, juce::StringArray (fresh, failed));
    Notices notices;
    EXPECT_TRUE (GlobalSettings (parameters, notices).useCustomFoldersOnly);

    rescanPluginsFromManager (rack.host, { {}, applied->toRemove });
    EXPECT_EQ (list.getNumTypes(), 0);
}

TEST_F (PluginScan, TheFolderSwitchesSaveEveryGeneralPreferenceAndTheirOwn)
{
    const auto file = settingsFolder().getChildFile ("global_settings.xml");
    ASSERT_TRUE (writeTextFile (file, R"(<SETTINGS stranger="kept"/>)").wasOk());
    engine.settings.customFolder1 = makeBundle ("fx");

    auto& window = *openToolWindow<PluginManagerWindow> (engine, [] (auto&, auto) {});

    for (const auto& [button, customOnly] :
         { std::pair { "Use Custom VST Folders Only", "1" }, { "Clear Folders", "0" } })
    {
        click (window, button);
        const auto root = readXmlFile (file, "SETTINGS");
        ASSERT_NE (root, nullptr);

        // Eleven attributes after either button. The stranger is among them, so a save must merge
        // into the file instead of replacing it.
        EXPECT_EQ (root->getNumAttributes(), 1 + 9 + 1) << button;
        EXPECT_EQ (root->getStringAttribute ("stranger"), "kept");
        EXPECT_EQ (root->getStringAttribute ("useCustomFoldersOnly"), customOnly);
        EXPECT_TRUE (root->hasAttribute ("showTrackNameOnWave") && root->hasAttribute ("shuttleVol"));
    }

    EXPECT_EQ (readXmlFile (file)->getStringAttribute ("customFolder1"), "");
}

TEST (Checklist, SortsByFormatAndNameAndExtendsAClickOverTheRowsShown)
{
    PluginChecklist checklist ({});
    checklist.setUnscanned ({ "AudioUnit:Effects/aufx,Amp,Acme", "/d.vst3", "/B, warm.vst3", "/c.vst3" });

    const auto rows = [&]
    {
        juce::String text;

        for (int row = 0; const auto* entry = checklist.entryAt (row); ++row)
            text << (entry->selected ? "+" : "-") << entry->name << (entry->isAudioUnit ? " AU" : "");

        return text;
    };

    // The rows start ticked. The plain click unticks row 2, d, and the extending click on row 0
    // gives rows 0 to 2 the same state, which leaves only the Audio Unit ticked.
    checklist.click (2, false);
    checklist.click (0, true);
    EXPECT_EQ (rows(), "-B, warm-c-d+Amp AU");

    // The filter finds the maker Acme, not just the name Amp, and ignores case. Amp is now row 0,
    // and the extending click leaves its tick alone.
    checklist.setFilter ("acm", false);
    checklist.click (0, true);
    EXPECT_EQ (rows(), "+Amp AU");
}
} // namespace
} // namespace corvan::test
