/*
 * Installs the kits on the calling thread, then leaves the demo reel and the preset banks to a
 * background thread, which sets the finished flag last.
 */
#include "processor/FirstRunInstall.h"

#include "instruments/FactoryKits.h"
#include "instruments/presets/FactoryBanks.h"

namespace corvan
{
namespace embedded
{
std::span<const EmbeddedFile> demo();
}

FirstRunInstall::FirstRunInstall (const ReelLibrary& library)
{
    installFactoryKits();
    // The job has its own copy of the library.
    job = std::jthread ([this, library] { install (library); });
}

void FirstRunInstall::install (const ReelLibrary& library)
{
    std::ignore = library.installBuiltInReel ("Demo", findEmbeddedFile (embedded::demo(), "Demo.zip"));

    writeMonoBassPresets();
    writePolySynthPresets();
    writeSlideSynthPresets();
    writeStageKeyboardPresets();
    finished = true;
}
} // namespace corvan
