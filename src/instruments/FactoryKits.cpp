/*
 * Makes one kit playable by both the pad sampler and the rhythm machine. A kit is a folder in the
 * sampler's preset library; for the rhythm machine, its description is loaded into a temporary
 * engine, which then writes itself out as a preset. Factory installation and user import both
 * unpack the folder first, because the preset is made from what lies in it. Loading a kit into a
 * live instrument needs no preset and reads the folder directly.
 */
#include "instruments/FactoryKits.h"

#include "instruments/presets/PresetStore.h"
#include "instruments/rhythm/RhythmMachineEngine.h"
#include "instruments/sampler/KitLibrary.h"
#include "instruments/sampler/SamplerKit.h"
#include "support/SafeNames.h"

namespace corvan
{
namespace embedded
{
std::span<const EmbeddedFile> kits();
}

namespace
{
// The kit and its rhythm preset carry separate versions, so either can be renewed without the
// other.
struct FactoryKit
{
    const char *archiveName, *name;
    int version;
    const char* presetName;
    int presetVersion;
};

constexpr FactoryKit factoryKits[] = { { "deep.zip", "808 Drums", 3, "808", 5 },
                                       { "parlour.zip", standardKitName, 4, standardKitName, 4 } };

PresetStore rhythmPresets()
{
    return PresetStore (RhythmMachineEngine::presetFolderKey);
}

/** Takes the kit's sounds and their mix, and leaves the pattern alone. */
void loadKit (RhythmMachineEngine& machine, const KitDescription& kit)
{
    // This comes before the loop so that it can't affect the samples loaded there.
    machine.readPresetSamples (juce::XmlElement ("PRESET"));

    for (size_t voice = 0; voice < kit.pads.size(); ++voice)
    {
        const auto& description = kit.pads[voice];

        // A voice whose pad is missing or whose file won't load keeps its volume, tuning and
        // length, since those are set only once the sample is in.
        if (! description || ! machine.loadPadSample ((int) voice, description->file.getFullPathName()))
            continue;

        SamplerPad pad;
        pad.readState (description->settings);

        // The sampler's ranges need not match the machine's, so each value is clamped and rounded
        // to what the target control allows.
        for (auto [control, value] : { std::pair { &machine.params.vols[voice], pad.gain.get() },
                                       { &machine.params.tunes[voice], pad.pitch.get() },
                                       { &machine.params.lens[voice], pad.trimEnd.get() } })
            control->set (control->spec.range.snapToLegalValue (value));
    }
}

std::optional<juce::XmlElement> rhythmPresetFor (const juce::File& kitFolder)
{
    const auto kit = KitDescription::read (kitFolder);

    if (! kit)
        return {};

    const auto machine = std::make_unique<RhythmMachineEngine>();
    loadKit (*machine, *kit);

    juce::XmlElement preset ("PRESET");
    machine->writePreset (preset);
    return preset;
}

// A name must be free both as a kit folder and as a rhythm preset, because an import writes both
// under it. The number is added to the wanted name: with "Funk" and "Funk 2" taken, the result is
// "Funk 3".
juce::String unusedKitName (const juce::String& wanted)
{
    const auto presetNames = rhythmPresets().list();
    auto name = wanted;

    for (auto number = 2; samplerPresetFolder (name).exists() || presetNames.contains (name); ++number)
        name = wanted + " " + juce::String (number);

    return name;
}
} // namespace

void installFactoryKits()
{
    for (const auto& kit : factoryKits)
    {
        installFactorySamplerPresets (findEmbeddedFile (embedded::kits(), kit.archiveName), kit.name, kit.version);
        writeRhythmKitPreset (kit.name, kit.presetName, kit.presetVersion, true);
    }
}

void writeRhythmKitPreset (const juce::String& kitName, const juce::String& presetName, int version, bool onlyWhenOlder)
{
    auto store = rhythmPresets();
    const auto isUsers = ! store.isFactory (presetName) && store.list().contains (presetName);

    // A user's preset stays, whatever the flag says. With the flag set, a stored version 5 blocks
    // version 5 but lets 6 through; without it, a factory preset is rewritten at any version.
    if (isUsers || (onlyWhenOlder && store.factoryVersionOf (presetName) >= version))
        return;

    // A failure leaves no version mark, so the next start tries again.
    if (const auto preset = rhythmPresetFor (samplerPresetFolder (kitName)))
        std::ignore = store.writeFactory (presetName, *preset, version);
}

juce::File importKitFile (const juce::File& archive)
{
    const auto name = unusedKitName (cleanName (archive.getFileNameWithoutExtension(), fallbackKitName));
    const auto folder = samplerPresetFolder (name);

    if (unpackKit (archive, folder).failed())
        return {};

    if (const auto preset = rhythmPresetFor (folder); preset && rhythmPresets().write (name, *preset).wasOk())
        return folder;

    // Without its rhythm preset the import counts as failed, so the folder goes too and the name
    // is free again.
    folder.deleteRecursively();
    return {};
}

bool loadKitInto (Instrument& instrument, const juce::File& kitFolder)
{
    if (auto* sampler = dynamic_cast<PadSamplerEngine*> (&instrument))
        return loadSamplerPreset (*sampler, kitFolder).wasOk();

    auto* machine = dynamic_cast<RhythmMachineEngine*> (&instrument);
    // For an instrument of any other type the folder isn't read, and the empty result becomes
    // false.
    const auto kit = machine != nullptr ? KitDescription::read (kitFolder) : std::nullopt;

    if (kit)
        loadKit (*machine, *kit);

    return kit.has_value();
}
} // namespace corvan
