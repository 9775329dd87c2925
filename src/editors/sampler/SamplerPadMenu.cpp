/*
 * Builds a pad's menu from the pad's present state and carries out the item chosen. Both steps
 * look up the sampler and check the pad number for themselves, because either may have changed
 * while the menu was open. A copied pad stays in `clipboard` after a paste, so it can be pasted
 * again.
 */
#include "editors/sampler/SamplerPadMenu.h"

#include "appearance/widgets/Alerts.h"
#include "editors/sampler/KitSaver.h"

namespace corvan
{
SamplerPadMenu::SamplerPadMenu (std::function<PadSamplerEngine*()> finder, KitSaver& kitSaver,
                                std::function<void (int)> select)
    : findSampler (std::move (finder)),
      saver (kitSaver),
      selectPad (std::move (select))
{
}

juce::String SamplerPadMenu::noteName (int note)
{
    // Sharps rather than flats, with the octave added: 60 reads C3 and 36 reads C1.
    return juce::MidiMessage::getMidiNoteName (note, true, true, 3);
}

juce::PopupMenu SamplerPadMenu::build (int pad)
{
    juce::PopupMenu menu;
    auto* sampler = findSampler();

    if (sampler == nullptr || ! isPadIndex (pad))
        return menu;

    const auto& shown = sampler->pads[(std::size_t) pad];
    menu.addSectionHeader ("PAD " + juce::String (pad + 1));
    menu.addItem (copyPad, "Copy Sample + Settings", shown.holdsSample());
    menu.addItem (pasteToPad, "Paste to Pad", clipboard.has_value());
    menu.addSeparator();
    menu.addItem (learnNote, sampler->learnPad == pad ? "Cancel MIDI Learn" : "MIDI Learn (press a key)");
    menu.addItem (noteInfo, "Note: " + noteName (shown.note), false);
    menu.addSeparator();
    menu.addItem (clearPad, "Clear Pad", shown.holdsSample());
    return menu;
}

void SamplerPadMenu::handleResult (int pad, int chosen)
{
    auto* sampler = findSampler();

    if (sampler == nullptr || ! isPadIndex (pad))
        return;

    auto& target = sampler->pads[(std::size_t) pad];

    switch (chosen)
    {
        case copyPad:
            // Without a sample the earlier copy is kept.
            if (target.holdsSample())
                clipboard = copyOf (target);
            break;

        case pasteToPad:
            if (clipboard)
            {
                // The pasted sound gets a file of its own, so a later take on either pad leaves the other alone.
                reportFailure ("Paste to Pad", pasteIntoPad (*sampler, pad, *clipboard));
                selectPad (pad);
            }
            break;

        // One pad learns at a time, and -1 means none. With pad 2 learning, choosing this on pad 5
        // moves learning to 5, and choosing it on 5 again ends it.
        case learnNote: sampler->learnPad.exchange (sampler->learnPad == pad ? -1 : pad); break;

        case clearPad:
            target.clear();
            saver.saveNow();
            selectPad (pad);
            break;

        // A dismissed menu gives 0 and lands here.
        default: break;
    }
}
} // namespace corvan
