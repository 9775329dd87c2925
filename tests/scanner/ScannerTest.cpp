/*
 * Runs the scanner executable as a child process, first directly through runProcess and then
 * through scanPluginOutOfProcess, which starts it with a time limit and fills in a
 * PluginDescription. The direct runs pin down the printed text and the exit codes. The runs
 * through the validation layer check the description, the notices to the user and the block list
 * on disk. A shell script takes the scanner's place where the reply itself has to be controlled.
 */
#include "harness/ScratchHome.h"
#include "platform/ChildProcesses.h"
#include "scanner/BlockList.h"
#include "scanner/PluginValidation.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

// The build must define both macros. The last path is fixed, so the test of the installed effects
// needs a machine that has them there.
const juce::File scanner (CORVAN_SCANNER), testPlugins (CORVAN_TEST_PLUGINS), installedPlugins ("/usr/lib/vst3");

juce::File makeFile (const juce::String& name, const juce::String& text = {})
{
    const auto file = scratchFile (name);
    EXPECT_TRUE (file.create().wasOk() && file.appendText (text, false, false, nullptr));
    return file;
}

juce::File makeScannerThatPrints (const juce::String& reply)
{
    // The quotes around END keep the shell from expanding anything in the reply, so it is printed
    // as given. The script ignores its arguments and gives the same reply for whatever plugin path
    // it is passed.
    const auto script = makeFile ("scanner.sh", "#!/bin/sh\ncat <<'END'\n" + reply + "\nEND\n");
    script.setExecutePermission (true);
    return script;
}

TEST (Scanner, SaysWhyItDescribesNothing)
{
    const auto missing = scratchFile ("No such.vst3").getFullPathName();

    // A blank argument counts as no path, and quotes and padding are stripped before the file is
    // looked up. The last case prints an error yet exits with 0, so the exit code alone does not
    // tell whether a plugin was described.
    const std::tuple<juce::StringArray, juce::String, int> cases[] = {
        { { "-v", " " }, "No valid plugin path or identifier provided.", 1 },
        { { "-v", "\" " + missing + " \"", "ignored" }, "Plugin file does not exist: " + missing, 1 },
        { { makeFile ("Old.dll").getFullPathName() }, "Unsupported format or architecture mismatch.", 2 },
        { { makeFile ("Empty.vst3").getFullPathName() },
          "Failed to load (Dependencies missing, license issue, or broken binary).",
          0 },
    };

    for (const auto& [arguments, reason, exitCode] : cases)
    {
        const auto outcome = runProcess (scanner, arguments, { .timeout = 120s });
        EXPECT_EQ (outcome.output, "ERROR: " + reason + "\n");
        EXPECT_EQ (outcome.exitCode, exitCode);
    }
}

TEST (Scanner, DescribesEveryInstalledEffectSoThatItLoads)
{
    const auto modules = installedPlugins.findChildFiles (juce::File::findDirectories, false, "Za*.vst3");
    // Without this count, an empty folder would let the loop below pass without testing a single
    // plugin.
    ASSERT_EQ (modules.size(), 17);

    for (const auto& module : modules)
    {
        juce::PluginDescription description;
        ASSERT_TRUE (scanPluginOutOfProcess (module, description, { scanner, 120s })) << module.getFileName();
        // Loading from the scanned description shows that it holds enough to find the plugin
        // again, which comparing fields would not.
        EXPECT_NE (juce::VST3PluginFormat().createInstanceFromDescription (description, 48000.0, 256), nullptr);
    }

    EXPECT_FALSE (blockListFile().exists());
}

TEST (Scanner, DescribesAnInstrumentWithAllOfItsOutputs)
{
    juce::PluginDescription description;
    ASSERT_TRUE (
        scanPluginOutOfProcess (testPlugins.getChildFile ("ThreeOutputs.vst3"), description, { scanner, 120s }));
    EXPECT_EQ (description.name, "Three Outputs");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 6);
}

TEST (Validation, BlocksAPluginThatCrashesOrHangsAndDoesNotTryItAgain)
{
    juce::StringArray titles;
    const auto note = [&titles] (const auto& title, const auto&) { titles.add (title); };
    juce::PluginDescription description;

    const auto crashing = testPlugins.getChildFile ("Crashing.vst3");
    // Proves that the plugin really brings the scanner down. This run bypasses the validation
    // layer, so it leaves no notice, and the scan that follows still meets an unblocked plugin.
    EXPECT_EQ (runProcess (scanner, { crashing.getFullPathName() }, { .timeout = 120s }).ending,
               ProcessOutcome::Ending::crashed);

    EXPECT_FALSE (scanPluginOutOfProcess (crashing, description, { scanner, 120s, note }));
    // The plugin hangs, so the whole time limit is spent; one second keeps the test short.
    EXPECT_FALSE (
        scanPluginOutOfProcess (testPlugins.getChildFile ("Hanging.vst3"), description, { scanner, 1s, note }));
    // By now the plugin is on the block list, hence the different third title and no second row
    // for it in the file.
    EXPECT_FALSE (scanPluginOutOfProcess (crashing, description, { scanner, 120s, note }));

    EXPECT_EQ (titles.joinIntoString (", "), "Corrupt Plugin, Corrupt Plugin, Plugin Blocked");
    EXPECT_EQ (blockListFile().loadFileAsString(), "Crashing.vst3\r\nHanging.vst3\r\n");
}

TEST (Validation, BlocksWholeFileNamesAndNeverForWantOfAScanner)
{
    // Blocking goes by file name, so the same name in another folder is blocked too. The name must
    // match whole: "SuperFoo.vst3" contains "Foo.vst3", which stays unblocked below.
    ASSERT_TRUE (blockPlugin (scratchFile ("one/SuperFoo.vst3")).wasOk());
    EXPECT_TRUE (isPluginBlocked (scratchFile ("two/SuperFoo.vst3")));

    const auto plugin = scratchFile ("Foo.vst3");
    juce::PluginDescription description;
    // A scanner that cannot be started fails the scan but says nothing about the plugin, so the
    // plugin must not be blocked for it.
    EXPECT_FALSE (scanPluginOutOfProcess (plugin, description, { scratchFile ("no_scanner") }));
    EXPECT_FALSE (isPluginBlocked (plugin));
}

TEST (Validation, FindsTheWantedPluginOfAModuleAmidStrayOutput)
{
    // The stray text holds "<" and "&" before the document and a lone "<" after it, so the reply
    // cannot be parsed as a whole; the result has to be cut out first.
    const auto chatty = makeScannerThatPrints ("Loading <skin> & presets\n<?xml version='1.0'?><SCAN_RESULT>"
                                               "<PLUGIN name='One' uniqueId='a1' file='/new'/>"
                                               "<PLUGIN name='Two' uniqueId='b2' file='/new'/></SCAN_RESULT>Bye <");

    // The id is hexadecimal in the reply and beats the name: 0xb2 picks Two although One was asked
    // for. With the unknown id 0xff the name decides. If neither matches, the description keeps
    // its name and gets no file, hence the trailing space in "Three ".
    const std::tuple<const char*, int, const char*> cases[] = { { "One", 0xb2, "Two /new" },
                                                                { "Two", 0xff, "Two /new" },
                                                                { "Three", 0xff, "Three " } };

    for (const auto& [name, id, expected] : cases)
    {
        juce::PluginDescription wanted;
        wanted.name = name;
        wanted.uniqueId = id;

        const auto found = scanPluginOutOfProcess (scratchFile ("Suite.vst3"), wanted, { chatty, 120s });
        EXPECT_EQ (wanted.name + " " + wanted.fileOrIdentifier, expected);
        EXPECT_EQ (found, wanted.fileOrIdentifier.isNotEmpty());
    }

    EXPECT_FALSE (blockListFile().exists());
}
} // namespace
} // namespace corvan::test
