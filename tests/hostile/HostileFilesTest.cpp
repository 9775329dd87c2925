/*
 * Runs one damage test over a table of readers: a row's factory builds the reader afresh, and
 * attack feeds it damaged samples for as many cases as the row or the environment says.
 */
#include "hostile/Readers.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
const std::vector<ReaderRow> readers {
    { "Reel", makeReelReader, 40 },      { "ReelArchive", makeReelArchiveReader, 24 },
    { "Shelf", makeShelfReader },        { "SettingsFile", makeSettingsFileReader },
    { "Skin", makeSkinReader, 100 },     { "Theme", makeThemeReader },
    { "Preset", makePresetReader },      { "Kit", makeKitReader, 100 },
    { "Loop", makeLoopReader, 100 },     { "MidiMap", makeMidiMapReader },
    { "Shortcuts", makeShortcutReader }, { "PluginList", makePluginListReader },
    { "SysEx", makeSysExReader },        { "AudioFile", makeAudioFileReader, 60 },
};

constexpr std::uint32_t defaultSeed = 15;
} // namespace

class HostileFiles : public testing::TestWithParam<ReaderRow>
{
};

TEST_P (HostileFiles, NeitherCrashNorHangNorWriteOutsideTheirFolders)
{
    const auto reader = GetParam().make();
    // The text is read as a 64-bit number and cut to 32 bits, so 4294967297 gives seed 1, and text
    // that is no number gives 0.
    const auto seed = juce::SystemStats::getEnvironmentVariable ("CORVAN_HOSTILE_SEED", juce::String (defaultSeed));
    attack (*reader, numCasesOr (GetParam().numCases), (std::uint32_t) seed.getLargeIntValue());
}

INSTANTIATE_TEST_SUITE_P (Readers, HostileFiles, testing::ValuesIn (readers),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace corvan::test
