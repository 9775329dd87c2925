#include "processor/FirstRunInstall.h"

#include "instruments/FactoryKits.h"
#include "instruments/presets/FactoryBanks.h"

namespace corvan
{
FirstRunInstall::FirstRunInstall (const ReelLibrary& library)
{
    installFactoryKits();
    job = std::jthread ([this, library] { install (library); });
}

void FirstRunInstall::install (const ReelLibrary&)
{
    writeMonoBassPresets();
    writePolySynthPresets();
    writeSlideSynthPresets();
    writeStageKeyboardPresets();
    finished = true;
}
} // namespace corvan
