#include "app/Studio.h"
#include "appearance/designer/SkinEditorWindow.h"
#include "appearance/designer/ThemeEditorWindow.h"
#include "console/PerformanceWindow.h"
#include "console/mixer/FullMixerWindow.h"
#include "harness/ScratchHome.h"
#include "loopbench/window/LoopBenchWindow.h"
#include "settings/midimap/MidiMapWindow.h"
#include "settings/punch/PunchWindow.h"
#include "settings/typing/MusicalTypingWindow.h"
#include "support/AudioFiles.h"
#include "tools/locators/LocatorsWindow.h"
#include "tools/overview/WaveformOverviewWindow.h"
#include "tools/splice/CollageWindow.h"
#include "tools/transfer/ExportPanel.h"
#include "tools/transfer/ImportPanel.h"

namespace corvan::test
{
namespace
{
using ToolCommands = Studio;

/** How many tool windows of that kind are open. */
template <typename Window>
int windowsOfKind()
{
    auto count = 0;
    forEachToolWindow ([&count] (ToolWindow& window) { count += dynamic_cast<Window*> (&window) != nullptr; });
    return count;
}

TEST_F (ToolCommands, EachSingleWindowIsOpenedOnceByItsOwnCommand)
{
    const std::pair<int, int (*)()> windows[] {
        { command::fullMixer, windowsOfKind<FullMixerWindow> },
        { command::spliceBench, windowsOfKind<CollageWindow> },
        { command::loopBench, windowsOfKind<LoopBenchWindow> },
        { command::allWaveforms, windowsOfKind<WaveformOverviewWindow> },
        { command::midiMap, windowsOfKind<MidiMapWindow> },
        { command::locators, windowsOfKind<LocatorsWindow> },
        { command::musicalKeyboard, windowsOfKind<MusicalTypingWindow> },
        { command::performanceMonitor, windowsOfKind<PerformanceWindow> },
        { command::punchSettings, windowsOfKind<PunchWindow> },
        { command::skinEditor, windowsOfKind<SkinEditorWindow> },
        { themeMenu::editColours, windowsOfKind<ThemeEditorWindow> },
    };

    for (const auto& [id, count] : windows)
    {
        for (int time = 0; time < 2; ++time)
            commands.run (id);

        settle();
        EXPECT_EQ (count(), 1) << id;
    }

    // Its colours would be hidden behind the CRT palette.
    auto& themes = services.getThemes();
    themes.setWireframeMode (true);
    commands.run (themeMenu::editColours);
    EXPECT_FALSE (themes.isWireframeMode());
    EXPECT_EQ (windowsOfKind<ThemeEditorWindow>(), 1);
}

TEST_F (ToolCommands, DroppedFilesReplaceTheImportPanelAndArePrintedInOrderOfName)
{
    juce::StringArray paths;

    for (const auto& [name, hz] : { std::pair { "B.WAV", 660.0 }, { "a.wav", 440.0 } })
    {
        auto tone = sine (hz, 1.0, 48000.0);
        auto* channel = tone.data();
        ASSERT_TRUE (writeWavFile (scratchFile (name), { &channel, 1, (int) tone.size() }, 48000.0));
        paths.add (scratchFile (name).getFullPathName());
    }

    editor.filesDropped ({ paths[0] }, 0, 0);
    editor.filesDropped (paths, 0, 0);
    ASSERT_EQ (descendantsOf<ImportPanel> (editor).size(), 1u);

    click (editor, "PRINT TO TAPE");
    EXPECT_EQ (asked(), "");
    EXPECT_TRUE (descendantsOf<ImportPanel> (editor).empty());
    EXPECT_NEAR (pitchOf (tapeOf (0, 1.1, 1.9), 48000.0), 440.0, 1.0);
    EXPECT_NEAR (pitchOf (tapeOf (1, 1.1, 1.9), 48000.0), 660.0, 1.0);
}

TEST_F (ToolCommands, ALiveMixRunsFromTheExportPanelUntilTheMenuStopsIt)
{
    choose ({ "File", "Bounce Mix..." });
    click (editor, "LIVE MIX");
    click (*juce::Component::getCurrentlyModalComponent(), "Save");
    EXPECT_TRUE (descendantsOf<ExportPanel> (editor).empty());

    Machine::run (1.0);
    choose ({ "File", "Stop Live Bounce" });
    answer ("Mixdown Complete", "OK");

    const auto mix = readAudioFile (library.folderOf ("Song").getChildFile ("Bounces/Song - Mixdown.wav"));
    EXPECT_EQ (mix.value().samples.getNumSamples(), 48000);
}

TEST_F (ToolCommands, EachInformationPanelOpensOnceAndClosesAlone)
{
    editor.showTapeRoom();

    for (const auto id : { command::about, command::specialThanks, command::whatsNew, command::about })
        commands.run (id);

    ASSERT_EQ (descendantsOf<Card> (editor).size(), 3u);

    const auto& about = *editor.findChildWithID ("about_panel");
    EXPECT_FALSE (controlNamed<juce::Button> (about, "VISIT WEBSITE").isEnabled());

    click (about, "CLOSE");
    EXPECT_EQ (editor.findChildWithID ("about_panel"), nullptr);
    EXPECT_EQ (descendantsOf<Card> (editor).size(), 2u);
}
} // namespace
} // namespace corvan::test
