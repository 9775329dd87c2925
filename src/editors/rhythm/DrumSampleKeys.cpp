/*
 * Keeps one key per drum voice in step with the rhythm engine's samples and routes menu picks,
 * chosen files and drops to load or clear. The engine holds the truth: after each change follow
 * reads the sample names back and redraws the keys. The keys are owned here but live as children
 * of the editor passed to addTo, so their bounds and the points given to voiceAt share its
 * coordinates. A drag sets dragOverVoice, which follow turns into the lit ink.
 */
#include "editors/rhythm/DrumSampleKeys.h"

#include "appearance/widgets/Alerts.h"
#include "editors/rhythm/RhythmSteps.h"

namespace corvan
{
namespace
{
constexpr juce::uint32 draggedOver = 0xffffa500;
}

DrumSampleKeys::DrumSampleKeys (std::shared_ptr<InstrumentPlugin> edited, std::function<void (int)> loaded,
                                std::function<void()> changed)
    : entry (std::move (edited)),
      onLoaded (std::move (loaded)),
      onChanged (std::move (changed))
{
    for (int voice = 0; voice < numDrums; ++voice)
    {
        // This caption stands until the first follow, which puts the sample's name or "[load]" in
        // its place.
        auto& key = *keys.emplace_back (std::make_unique<juce::TextButton> ("[ SYNTH ]"));
        key.setLookAndFeel (&look);
        key.setTooltip ("Click to load or clear a sample.\nDrag and Drop WAV supported.");
        key.onClick = [this, voice] { showMenu (voice); };
    }
}

DrumSampleKeys::~DrumSampleKeys()
{
    for (auto& key : keys)
        key->setLookAndFeel (nullptr);
}

void DrumSampleKeys::addTo (juce::Component& editor)
{
    for (auto& key : keys)
        editor.addAndMakeVisible (*key);
}

bool DrumSampleKeys::load (int voice, const juce::File& file)
{
    auto* rhythm = rhythmEngineOf (entry);

    // With no rhythm engine behind the entry, or a voice out of range, it gives up without a
    // notice or a callback.
    if (rhythm == nullptr || ! isDrumIndex (voice))
        return false;

    const auto loaded = rhythm->loadPadSample (voice, file.getFullPathName());
    // Runs whether or not the file could be read, and ahead of onLoaded, which hears of successes
    // alone.
    onChanged();

    if (loaded)
        onLoaded (voice);
    else
        showNotice ("Load Drum Sample", "Couldn't read " + file.getFileName() + " as a drum sample.",
                    juce::MessageBoxIconType::WarningIcon);

    follow();
    return loaded;
}

void DrumSampleKeys::clear (int voice)
{
    if (auto* rhythm = rhythmEngineOf (entry))
    {
        rhythm->clearPadSample (voice);
        onChanged();
        follow();
    }
}

// A point between keys gives -1, which dragMovedTo stores as no key lit and drop takes as nothing
// to load.
int DrumSampleKeys::voiceAt (juce::Point<int> point) const
{
    for (int voice = 0; voice < (int) keys.size(); ++voice)
        if (key (voice).getBounds().contains (point))
            return voice;

    return -1;
}

void DrumSampleKeys::follow()
{
    const auto* rhythm = rhythmEngineOf (entry);

    if (rhythm == nullptr)
        return;

    for (int voice = 0; voice < numDrums; ++voice)
    {
        auto& shown = key (voice);
        const auto name = rhythm->samples[(size_t) voice].getName();
        const auto caption = name.isNotEmpty() ? name : juce::String ("[load]");
        const auto ink =
            voice == dragOverVoice ? juce::Colour (draggedOver) : juce::Colours::white.withAlpha ((juce::uint8) 0xe6);

        // Text and ink are written just when they differ, so follow can be called often without
        // needless repaints.
        if (shown.getButtonText() != caption)
            shown.setButtonText (caption);

        // Both text colours are set together, so testing one is enough.
        if (shown.findColour (juce::TextButton::textColourOffId) != ink)
        {
            shown.setColour (juce::TextButton::textColourOffId, ink);
            shown.setColour (juce::TextButton::textColourOnId, ink);
        }
    }
}

// Judges by the count and the file name, in any case: "kick.WAV" passes, while two files or
// "kick.aif" do not. Whether the contents can be read is found out in load.
bool DrumSampleKeys::isSampleDrag (const juce::StringArray& files)
{
    return files.size() == 1 && (files[0].endsWithIgnoreCase (".wav") || files[0].endsWithIgnoreCase (".aiff"));
}

void DrumSampleKeys::dragMovedTo (juce::Point<int> point)
{
    dragOverVoice = voiceAt (point);
    follow();
}

void DrumSampleKeys::dragEnded()
{
    dragOverVoice = -1;
    follow();
}

void DrumSampleKeys::drop (const juce::StringArray& files, juce::Point<int> point)
{
    const auto voice = voiceAt (point);
    // Reset before load, whose own follow would otherwise draw the key as still dragged over.
    dragOverVoice = -1;

    if (voice >= 0 && isSampleDrag (files))
        load (voice, juce::File (files[0]));

    // Takes the light off the key when the drop missed or was refused and load never ran.
    follow();
}

void DrumSampleKeys::showMenu (int voice)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Load Custom Sample...");
    menu.addItem (2, "Clear (Revert to Analog Synth)");

    // The menu answers later, when this object may be gone, so the callback holds a weak
    // reference. Dismissing the menu gives 0, which matches neither choice.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&key (voice)),
                        [self = juce::WeakReference (this), voice] (int chosen)
                        {
                            if (self == nullptr)
                                return;

                            if (chosen == 1)
                                self->choose (voice);
                            else if (chosen == 2)
                                self->clear (voice);
                        });
}

void DrumSampleKeys::choose (int voice)
{
    picker.chooseToOpen ("Load Drum Sample", juce::File(), "*.wav;*.aiff",
                         [this, voice] (const juce::File& file)
                         {
                             // An empty path, or a file that no longer exists, leaves the voice's
                             // sample as it is.
                             if (file.existsAsFile())
                                 load (voice, file);
                         });
}
} // namespace corvan
