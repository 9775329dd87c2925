/*
 * Stores named kits as folders that hold an XML description beside the pads' audio. Writing and
 * unpacking both work in an `AtomicFolder` first, and the kit gets its final place only as the
 * last step, so a failure on the way returns early. Reading starts from the description and leaves
 * out pads that do not fit.
 */
#include "instruments/sampler/KitLibrary.h"

#include "platform/UserFolders.h"
#include "support/Archives.h"
#include "support/AtomicFile.h"
#include "support/FactoryContent.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto descriptionName = "preset.xml";
constexpr auto descriptionTag = "SAMPLER_PRESET";
constexpr juce::int64 largestKitBytes = 1 << 30;

bool holdsKit (const juce::File& folder)
{
    return folder.getChildFile (descriptionName).existsAsFile();
}

/** A kit may have been packed by its contents, or as a folder. */
std::optional<juce::File> findKitIn (const juce::File& folder)
{
    if (holdsKit (folder))
        return folder;

    // Looks one level down and no deeper, and takes the first folder that has a description.
    for (const auto& child : folder.findChildFiles (juce::File::findDirectories, false))
        if (holdsKit (child))
            return child;

    return {};
}

bool isPlayable (const juce::File& kitFolder)
{
    const auto kit = KitDescription::read (kitFolder);
    // Samples are read only until one succeeds, so a kit with some broken pads still passes.
    return kit && std::ranges::any_of (kit->pads, [] (const auto& pad) { return pad && Sample::read (pad->file); });
}
} // namespace

juce::File samplerPresetsFolder()
{
    const auto folder = settingsFolder().getChildFile ("SamplerPresets");
    folder.createDirectory();

    // A kit whose save a crash cut short would be missing until then.
    putBackSetAsideFolders (folder);
    return folder;
}

juce::StringArray listSamplerPresets()
{
    juce::StringArray names;

    for (const auto& folder : samplerPresetsFolder().findChildFiles (juce::File::findDirectories, false))
        if (holdsKit (folder) && isSafeName (folder.getFileName()) && ! isUnfinishedWrite (folder))
            names.add (folder.getFileName());

    names.sort (true);
    return names;
}

juce::File samplerPresetFolder (const juce::String& name)
{
    const auto library = samplerPresetsFolder();
    // Names that cannot be used all lead to the one folder "Kit", so two different ones can mean
    // the same kit.
    return childNamed (library, name).value_or (library.getChildFile (fallbackKitName));
}

bool isFactorySamplerPreset (const juce::String& name)
{
    return isFactoryContent (samplerPresetFolder (name));
}

juce::Result deleteSamplerPreset (const juce::String& name)
{
    // The name must be in the list before its folder is looked up. An unusable name would
    // otherwise turn into the fallback folder, and the kit stored there would be deleted in its
    // place.
    if (listSamplerPresets().contains (name) && ! isFactorySamplerPreset (name)
        && samplerPresetFolder (name).deleteRecursively())
        return juce::Result::ok();

    return juce::Result::fail ("The kit could not be deleted.");
}

juce::Result unpackKit (const juce::File& archive, const juce::File& kitFolder)
{
    // This folder is not committed: the kit may sit one level down in it, so the folder that was
    // found is moved out instead.
    const AtomicFolder unpacked (kitFolder);

    if (const auto result = Archive (archive).unpackTo (unpacked.getFolder(), largestKitBytes); result.failed())
        return result;

    const auto kit = findKitIn (unpacked.getFolder());

    if (! kit || ! isPlayable (*kit))
        return juce::Result::fail ("The archive holds no kit.");

    // The tests run from left to right. A folder that exists is not overwritten, and the marker is
    // gone before the kit is moved, so the kit does not arrive in the library with one. An archive
    // without a marker passes, because deleting a missing file succeeds.
    if (kitFolder.exists() || ! factoryMarkerIn (*kit).deleteRecursively() || ! kit->moveFileTo (kitFolder))
        return juce::Result::fail ("The kit could not be stored.");

    return juce::Result::ok();
}

void installFactorySamplerPresets (const EmbeddedFile& archive, const juce::String& name, int version)
{
    const auto folder = samplerPresetFolder (name);

    if (isFactoryContent (folder) || ! holdsKit (folder))
        installFactoryContent (archive, folder, descriptionName, version);
}

std::optional<KitDescription> KitDescription::read (const juce::File& kitFolder)
{
    const auto xml = readXmlFile (kitFolder.getChildFile (descriptionName), descriptionTag);

    if (xml == nullptr)
        return {};

    KitDescription kit { .monoOut = xml->getBoolAttribute ("monoOut", true) };

    for (const auto* pad : xml->getChildWithTagNameIterator ("PAD"))
    {
        const auto index = pad->getIntAttribute ("idx", -1);
        const auto path = pad->getStringAttribute ("file");
        // An empty path gives an empty file, so a silent pad keeps its settings. A path that is
        // refused gives no value, and the pad is dropped below.
        const auto file = path.isEmpty() ? juce::File() : descendantAt (kitFolder, path);

        // When two elements have the same index, the later one wins.
        if (isPadIndex (index) && file)
            kit.pads[(size_t) index] = Pad { *file, *pad };
    }

    return kit;
}

juce::Result writeKit (const SamplerPads& pads, bool monoOut, const juce::File& kitFolder)
{
    AtomicFolder replacement (kitFolder);
    juce::XmlElement xml (descriptionTag);
    xml.setAttribute ("monoOut", monoOut);

    for (auto index = 0; index < numSamplerPads; ++index)
    {
        auto element = pads[(size_t) index].describe (index);

        if (const auto sample = pads[(size_t) index].sample.get())
        {
            const auto file = padFileInKit (replacement.getFolder(), index);
            // Only the bare name is stored, since the audio is written to the replacement folder
            // and not to the place where the kit will be read.
            element->setAttribute ("file", file.getFileName());

            if (const auto written = sample->writeTo (file); written.failed())
                return written;
        }

        xml.addChildElement (element.release());
    }

    // The description comes after the audio and the commit after both, so an error returns before
    // the old kit is touched.
    const auto written = writeXmlFile (replacement.getFolder().getChildFile (descriptionName), xml);
    return written.failed() ? written : replacement.commit();
}

juce::File padFileInKit (const juce::File& kitFolder, int padIndex)
{
    return kitFolder.getChildFile ("pad" + juce::String (padIndex) + ".wav");
}
} // namespace corvan
