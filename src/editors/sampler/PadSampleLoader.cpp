/*
 * Carries a file from the chooser or a drop into the sampler's pad, then has the KitSaver write
 * the kit at once. choose ends in load, so both ways share the same checks and the same report of
 * failure. onLoaded comes last, after the import and any save.
 */
#include "editors/sampler/PadSampleLoader.h"

#include "appearance/widgets/Alerts.h"
#include "instruments/sampler/SamplerKit.h"

namespace corvan
{
PadSampleLoader::PadSampleLoader (std::function<PadSamplerEngine*()> find, KitSaver& saver,
                                  std::function<void (int)> loaded)
    : findSampler (std::move (find)),
      kitSaver (saver),
      onLoaded (std::move (loaded))
{
}

void PadSampleLoader::choose (int pad)
{
    picker.chooseToOpen ("Load Sample to Pad " + juce::String (pad + 1), juce::File(), "*.wav;*.aiff;*.aif;*.mp3",
                         [this, pad] (const juce::File& file)
                         {
                             if (! file.isDirectory())
                                 load (pad, file);
                         });
}

void PadSampleLoader::load (int pad, const juce::File& file)
{
    // Looked up for each load and not kept from the time the chooser was opened. With no sampler,
    // or a pad out of range, nothing happens and onLoaded is not called.
    auto* sampler = findSampler();

    if (sampler == nullptr || ! isPadIndex (pad))
        return;

    if (importFileIntoPad (*sampler, pad, file))
        kitSaver.saveNow();
    else if (Sample::read (file).has_value())
        // A file that is no sound is passed over in silence; one that is, but could not be kept, is not.
        showNotice ("Load Sample", file.getFileName().quoted() + " could not be copied into the working kit.",
                    juce::MessageBoxIconType::WarningIcon);

    // Reached after a failed import too, so a listener must not take the call as proof that the
    // pad changed.
    onLoaded (pad);
}

bool PadSampleLoader::holdsSound (const juce::StringArray& files)
{
    // Goes by the names alone and opens nothing. One match is enough: "notes.txt" with "Kick.WAV"
    // gives true, and an empty list gives false.
    return std::ranges::any_of (files,
                                [] (const juce::String& path)
                                {
                                    for (const auto* extension : { ".wav", ".aif", ".aiff", ".mp3" })
                                        if (path.endsWithIgnoreCase (extension))
                                            return true;

                                    return false;
                                });
}
} // namespace corvan
