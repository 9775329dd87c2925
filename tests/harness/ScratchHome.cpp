/*
 * Makes a folder with a random name under the outer TMPDIR and points HOME and TMPDIR at two
 * folders inside it. The environment belongs to the whole process, so objects that overlap have to
 * end in the reverse order of their making.
 */
#include "harness/ScratchHome.h"

#include <cstdlib>

namespace corvan::test
{
namespace
{
void pointAtNewFolder (const char* variable, const juce::File& folder)
{
    folder.createDirectory();
    setenv (variable, folder.getFullPathName().toRawUTF8(), 1);
}
} // namespace

ScratchHome::ScratchHome()
    : outerHome (juce::SystemStats::getEnvironmentVariable ("HOME", "/")),
      outerTemp (juce::SystemStats::getEnvironmentVariable ("TMPDIR", "/tmp")),
      root (juce::File (outerTemp).getChildFile ("corvan-" + juce::Uuid().toString().substring (0, 12)))
{
    pointAtNewFolder ("HOME", root.getChildFile ("home"));
    pointAtNewFolder ("TMPDIR", root.getChildFile ("tmp"));
}

ScratchHome::~ScratchHome()
{
    // A variable that was unset before comes back as the constructor's fallback, "/" or "/tmp".
    setenv ("HOME", outerHome.toRawUTF8(), 1);
    setenv ("TMPDIR", outerTemp.toRawUTF8(), 1);
    root.deleteRecursively();
}

juce::File scratchFile (const juce::String& relativePath)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (relativePath);
}
} // namespace corvan::test
