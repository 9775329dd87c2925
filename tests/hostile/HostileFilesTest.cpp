#include "hostile/Readers.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
const std::vector<ReaderRow> readers {
    { "Reel", makeReelReader, 60 },      { "ReelArchive", makeReelArchiveReader, 60 },
    { "Skin", makeSkinReader },          { "Theme", makeThemeReader },
    { "Preset", makePresetReader },      { "Kit", makeKitReader },
    { "Loop", makeLoopReader, 100 },     { "MidiMap", makeMidiMapReader },
    { "Shortcuts", makeShortcutReader }, { "PluginList", makePluginListReader },
    { "SysEx", makeSysExReader },
};

constexpr std::uint32_t seed = 15;
} // namespace

class HostileFiles : public testing::TestWithParam<ReaderRow>
{
};

TEST_P (HostileFiles, NeitherCrashNorHangNorWriteOutsideTheirFolders)
{
    const auto reader = GetParam().make();
    attack (*reader, numCasesOr (GetParam().numCases), seed);
}

INSTANTIATE_TEST_SUITE_P (Readers, HostileFiles, testing::ValuesIn (readers),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace corvan::test
