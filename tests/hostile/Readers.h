/*
 * Declares factories that hand over a reader for one kind of input each as an owned Reader; the
 * classes behind the reel and setting factories sit in unnamed namespaces, so callers reach them
 * only through that interface.
 */
#pragma once

#include "hostile/HostileInput.h"

namespace corvan::test
{
std::unique_ptr<Reader> makeReelReader();
std::unique_ptr<Reader> makeReelArchiveReader();
std::unique_ptr<Reader> makeShelfReader();
std::unique_ptr<Reader> makeSettingsFileReader();
std::unique_ptr<Reader> makeSkinReader();
std::unique_ptr<Reader> makeThemeReader();
std::unique_ptr<Reader> makePresetReader();
std::unique_ptr<Reader> makeKitReader();
std::unique_ptr<Reader> makeLoopReader();
std::unique_ptr<Reader> makeMidiMapReader();
std::unique_ptr<Reader> makeShortcutReader();
std::unique_ptr<Reader> makePluginListReader();
std::unique_ptr<Reader> makeSysExReader();
std::unique_ptr<Reader> makeAudioFileReader();
} // namespace corvan::test
