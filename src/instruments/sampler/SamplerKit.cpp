/*
 * Moves kits between the pads, the working kit's file and the library. Loading first reads a whole
 * `KitDescription` and only then lets `putOnPads` empty and refill the pads, so a kit that cannot
 * be read changes nothing. Imported and pasted sounds are first written into the working folder,
 * and reach the pad only if that succeeds. The kit file holds settings and audio paths, not the
 * audio.
 */
#include "instruments/sampler/SamplerKit.h"

#include "instruments/dsp/Waves.h"
#include "instruments/sampler/KitLibrary.h"
#include "platform/UserFolders.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto kitTag = "SAMPLER_KIT";

juce::File workingKitFolder()
{
    return settingsFolder().getChildFile ("SamplerKit");
}

juce::File kitFile()
{
    return workingKitFolder().getChildFile ("kit.xml");
}

std::optional<KitDescription> readKitFile()
{
    const auto xml = readXmlFile (kitFile(), kitTag);

    if (xml == nullptr)
        return {};

    KitDescription kit { .monoOut = xml->getBoolAttribute ("monoOut", true) };

    for (const auto* pad : xml->getChildWithTagNameIterator ("PAD"))
    {
        const auto path = pad->getStringAttribute ("path");
        // JUCE's `File` expects an absolute path. With any other, the pad keeps its settings but
        // names no file.
        const auto file = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();

        // An element without a valid index is skipped; of two with the same index, the later one
        // counts.
        if (const auto index = pad->getIntAttribute ("idx", -1); isPadIndex (index))
            kit.pads[(size_t) index] = KitDescription::Pad { file, *pad };
    }

    return kit;
}

void fill (SamplerPad& pad, const KitDescription::Pad& description)
{
    // The settings are applied even when the audio cannot be read, which leaves the pad empty but
    // set up.
    pad.readState (description.settings);

    if (auto sample = Sample::read (description.file))
    {
        // The kit's name for the sound wins over the one taken from the file.
        sample->name = description.settings.getStringAttribute ("name", sample->name);
        pad.sample.set (std::move (*sample));
    }
}

/** Pads without a valid note of their own get the next free ones. */
void assignNotes (SamplerPads& pads, const KitDescription& kit)
{
    std::vector<int> notes;
    const auto isTaken = [&notes] (int note) { return std::ranges::count (notes, note) > 0; };

    // Valid notes are gathered from all pads first, so that no free note is given out that a later
    // pad claims. Of two equal notes, the first pad keeps it.
    for (const auto& pad : kit.pads)
    {
        const auto note = pad ? pad->settings.getIntAttribute ("note", -1) : -1;
        notes.push_back (juce::isPositiveAndBelow (note, numMidiNotes) && ! isTaken (note) ? note : -1);
    }

    for (size_t i = 0; i < pads.size(); ++i)
    {
        // Stored notes 36, none, 36 and 99 stand as 36, -1, -1 and 99 after the first pass; the
        // gaps then get 37 and 38. With eight pads at most seven notes are taken, so the search
        // ends by 43.
        for (auto candidate = firstPadNote; notes[i] < 0; ++candidate)
            if (! isTaken (candidate))
                notes[i] = candidate;

        pads[i].note = notes[i];
    }
}

void putOnPads (PadSamplerEngine& sampler, const KitDescription& kit)
{
    for (size_t i = 0; i < kit.pads.size(); ++i)
    {
        // A pad that the kit does not describe stays empty.
        sampler.pads[i].clear();

        if (kit.pads[i])
            fill (sampler.pads[i], *kit.pads[i]);
    }

    assignNotes (sampler.pads, kit);
    sampler.params.monoOut.set (kit.monoOut);
}
} // namespace

void loadSamplerKit (PadSamplerEngine& sampler)
{
    // If the standard kit cannot be read either, the pads stay as they were.
    if (const auto kit = readKitFile())
        putOnPads (sampler, *kit);
    else if (const auto standard = KitDescription::read (samplerPresetFolder (standardKitName)))
        putOnPads (sampler, *standard);
}

juce::Result writeSamplerKit (const PadSamplerEngine& sampler)
{
    juce::XmlElement xml (kitTag);
    xml.setAttribute ("monoOut", sampler.params.monoOut.isOn());

    for (const auto& pad : sampler.pads)
    {
        const auto sample = pad.sample.get();
        // The number of elements added so far is this pad's index.
        auto element = pad.describe (xml.getNumChildElements());
        element->setAttribute ("path", pad.sample.getPath());
        // An empty pad gets the default rate of a new `Sample`, 44100.
        element->setAttribute ("sr", sample != nullptr ? sample->sampleRate : Sample().sampleRate);
        xml.addChildElement (element.release());
    }

    return writeXmlFile (kitFile(), xml);
}

juce::Result loadSamplerPreset (PadSamplerEngine& sampler, const juce::File& kitFolder)
{
    const auto kit = KitDescription::read (kitFolder);

    if (! kit)
        return juce::Result::fail ("The kit could not be read.");

    putOnPads (sampler, *kit);
    return writeSamplerKit (sampler);
}

juce::Result saveSamplerPresetAs (PadSamplerEngine& sampler, const juce::String& name)
{
    const auto folder = samplerPresetFolder (cleanName (name, fallbackKitName));

    if (const auto written = writeKit (sampler.pads, sampler.params.monoOut.isOn(), folder); written.failed())
        return written;

    // Pads that came from the kit just replaced must not go on naming files that went with it.
    for (auto index = 0; index < numSamplerPads; ++index)
    {
        auto& slot = sampler.pads[(size_t) index].sample;
        const auto sample = slot.get();
        const auto file = padFileInKit (folder, index);

        // A sample in a slot is never changed, so a new one with the right file takes its place.
        // Its address differs, so a voice playing the old one stops at its next block.
        if (sample != nullptr && sample->file.isAChildOf (folder) && sample->file != file)
            slot.set ({ sample->audio, sample->sampleRate, sample->name, file });
    }

    // Comes last, so that the kit file gets the corrected paths.
    return writeSamplerKit (sampler);
}

bool importFileIntoPad (PadSamplerEngine& sampler, int padIndex, const juce::File& file)
{
    auto sample = isPadIndex (padIndex) ? Sample::read (file) : std::nullopt;

    // `saveAs` also makes the working copy the sample's file, so the pad does not depend on the
    // imported original.
    if (! sample || sample->saveAs (padFile (padIndex, file.getFileNameWithoutExtension())).failed())
        return false;

    sampler.pads[(size_t) padIndex].assign (std::move (*sample));
    return true;
}

PadCopy copyOf (const SamplerPad& pad)
{
    // Shares the sample instead of copying its audio, and keeps it alive even if the pad is given
    // another.
    PadCopy copy { pad.sample.get() };
    pad.writeState (copy.settings);
    return copy;
}

juce::Result pasteIntoPad (PadSamplerEngine& sampler, int padIndex, const PadCopy& copy)
{
    if (! isPadIndex (padIndex) || copy.sample == nullptr)
        return juce::Result::fail ("There is nothing to paste.");

    // The shared sample is constant, while `saveAs` has to change its file, so this works on a
    // copy.
    auto sample = *copy.sample;

    if (const auto written = sample.saveAs (padFile (padIndex, sample.name)); written.failed())
        return written;

    auto& pad = sampler.pads[(size_t) padIndex];
    // `set` and not `assign`, as the settings come from the copied pad and need no reset.
    pad.sample.set (std::move (sample));
    pad.readState (copy.settings);
    return writeSamplerKit (sampler);
}

juce::File padFile (int padIndex, const juce::String& soundName)
{
    // The index keeps the same sound on two pads in separate files. A sound of the same name on
    // the same pad goes to the same file.
    return workingKitFolder().getChildFile (cleanName ("pad" + juce::String (padIndex) + "_" + soundName) + ".wav");
}
} // namespace corvan
