/*
 * Paints the stock pictures and the factory skins and writes them into the folder named by the
 * single argument. The exit status reports failure if the argument count is wrong or a write
 * fails.
 */
#include "Controls.h"
#include "Panels.h"
#include "Skins.h"
#include "appearance/skins/SkinLibrary.h"
#include "support/AtomicFile.h"

using namespace corvan;
using namespace corvan::artwork;

int main (int argc, char* argv[])
{
    if (argc != 2)
        return EXIT_FAILURE;

    const juce::File folder (argv[1]);
    const auto stock = stockPalette();
    auto allWritten = true;

    // The write stands before the && so that it still runs after an earlier failure; swapped, one
    // failed file would skip the rest.
    const auto write = [&] (const juce::String& name, const juce::MemoryBlock& bytes)
    { allWritten = writeFile (folder.getChildFile (name), bytes).wasOk() && allWritten; };

    const auto save = [&] (const juce::String& id, const Canvas& picture) { write (id + ".png", picture.toPng()); };

    for (const auto slot : allSlotsBut ({ SkinImageSlot::backdrop, SkinImageSlot::knobPan, SkinImageSlot::knobTrim }))
        save (infoOf (slot).id, paintSlot (slot, stock, Edition::stock));

    save ("tape_room", paintTapeRoom (stock));
    save ("strum_face", paintStrumPlateFace (stock));
    save ("strum_knob", paintKnob (stock.plainKnob, { .side = 75, .frames = 128, .fill = 0.86f }, true));
    save ("strum_button_up", paintButton (stock, 96, 60, false));
    save ("strum_button_down", paintButton (stock, 96, 60, true));

    for (const auto& design : factorySkins())
        write (design.name + skinArchiveExtension, packSkin (design));

    return allWritten ? EXIT_SUCCESS : EXIT_FAILURE;
}
