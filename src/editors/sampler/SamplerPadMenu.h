#pragma once

#include "instruments/sampler/SamplerKit.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
class KitSaver;

/** A pad's menu: copying its sound and settings, pasting them onto another pad, learning its note, and clearing it.
    The copy lasts as long as the editor. Message thread.
*/
class SamplerPadMenu
{
public:
    enum Item
    {
        copyPad = 1,
        pasteToPad,
        learnNote,
        noteInfo,
        clearPad
    };

    SamplerPadMenu (std::function<PadSamplerEngine*()> findSampler, KitSaver&, std::function<void (int)> selectPad);

    /** With octaves from middle C as 3, so that the first pad's note reads C1. */
    static juce::String noteName (int note);

    /** Empty without a sampler. */
    juce::PopupMenu build (int pad);
    void handleResult (int pad, int chosen);

private:
    std::function<PadSamplerEngine*()> findSampler;
    KitSaver& saver;
    std::function<void (int)> selectPad;
    std::optional<PadCopy> clipboard;
};
} // namespace corvan
