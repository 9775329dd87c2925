/*
 * Maps preset names to files in one folder and guards that mapping. Every path to a preset or its
 * marker comes from childFor, which refuses unusable names and the reserved "Default". A factory
 * preset is an ordinary file with a second one beside it, whose presence marks it and whose text
 * is its version.
 */
#include "instruments/presets/PresetStore.h"

#include "platform/UserFolders.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
PresetStore::PresetStore (const juce::String& folderKey)
    : folder (childNamed (settingsFolder().getChildFile ("Presets"), folderKey).value_or (juce::File()))
{
}

std::optional<juce::File> PresetStore::fileOf (const juce::String& name) const
{
    return childFor (name, ".xml");
}

juce::StringArray PresetStore::list() const
{
    juce::StringArray names;

    // A file is listed only if its name leads back to it through fileOf, so whatever appears here
    // can also be opened. A stray "Default.xml" is left out.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.xml"))
        if (const auto name = file.getFileName().upToLastOccurrenceOf (".", false, false); fileOf (name) == file)
            names.add (name);

    // Sorting comes first, so that "Default" stays on top.
    names.sort (true);
    names.insert (0, defaultName);
    return names;
}

std::unique_ptr<juce::XmlElement> PresetStore::read (const juce::String& name) const
{
    if (name == defaultName)
        return std::make_unique<juce::XmlElement> (rootTag);

    const auto file = fileOf (name);
    return file ? readXmlFile (*file) : nullptr;
}

juce::Result PresetStore::write (const juce::String& name, const juce::XmlElement& preset) const
{
    const auto file = fileOf (name);
    return file ? writeXmlFile (*file, preset) : juce::Result::fail ("The name " + name.quoted() + " cannot be used.");
}

juce::Result PresetStore::remove (const juce::String& name) const
{
    const auto file = fileOf (name);

    if (file && ! isFactory (name) && file->deleteFile())
        return juce::Result::ok();

    return juce::Result::fail (name.quoted() + " could not be deleted.");
}

bool PresetStore::isFactory (const juce::String& name) const
{
    const auto marker = markerOf (name);
    return marker && marker->existsAsFile();
}

int PresetStore::factoryVersionOf (const juce::String& name) const
{
    // isFactory is true only for a name that childFor accepts, which is why both optionals can be
    // dereferenced without a check of their own.
    if (! isFactory (name) || ! fileOf (name)->existsAsFile())
        return 0;

    return readTextFile (*markerOf (name)).value_or (juce::String()).getIntValue();
}

// The marker follows only a successful write, so a failed one does not newly mark the name as a
// factory preset.
juce::Result PresetStore::writeFactory (const juce::String& name, const juce::XmlElement& preset, int version) const
{
    const auto written = write (name, preset);
    return written.wasOk() ? writeTextFile (markerOf (name).value_or (juce::File()), juce::String (version)) : written;
}

std::optional<juce::File> PresetStore::markerOf (const juce::String& name) const
{
    return childFor (name, ".seedver");
}

std::optional<juce::File> PresetStore::childFor (const juce::String& name, const char* extension) const
{
    return isSafeName (name) && name != defaultName ? childNamed (folder, name + extension) : std::nullopt;
}
} // namespace corvan
