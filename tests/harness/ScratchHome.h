#pragma once

#include <juce_core/juce_core.h>

namespace corvan::test
{
/** Points HOME and TMPDIR at fresh folders for as long as it lives, then deletes them. Every test runs in one. */
class ScratchHome
{
public:
    ScratchHome();
    ~ScratchHome();

private:
    const juce::String outerHome, outerTemp;
    const juce::File root;

    JUCE_DECLARE_NON_COPYABLE (ScratchHome)
};

/** A path inside the running test's own home folder. */
juce::File scratchFile (const juce::String& relativePath);
} // namespace corvan::test
