/*
 * Installs an embedded archive into a folder and records its version in a marker file there. The
 * marker is written last, after all the archive's files, so an install cut short does not pass for
 * a complete one.
 */
#include "support/FactoryContent.h"

#include "support/Archives.h"
#include "support/AtomicFile.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
bool isUpToDate (const juce::File& folder, const juce::String& mainFileName, int version)
{
    const auto mark = readTextFile (factoryMarkerIn (folder));
    // A marker of 3 satisfies version 2 or 3 but not 4. If the main file is gone, even a current
    // marker does not prevent a new install.
    return mark && mark->getIntValue() >= version && folder.getChildFile (mainFileName).existsAsFile();
}

bool unpackOver (Archive& archive, const juce::File& folder)
{
    const auto install = [&] (const juce::String& name)
    {
        const auto target = descendantAt (folder, name);
        const auto bytes = archive.read (name, Archive::defaultLimitBytes);
        return target && bytes && writeFile (*target, *bytes).wasOk();
    };

    const auto names = archive.getFileNames();
    // The first failure ends the unpacking, and files written before it stay. An empty list is
    // refused separately, since all_of() is true of nothing.
    return ! names.isEmpty() && std::all_of (names.begin(), names.end(), install);
}
} // namespace

bool installFactoryContent (const EmbeddedFile& embedded, const juce::File& folder, const juce::String& mainFileName,
                            int version)
{
    // False therefore means either that nothing was needed or, below, that the install failed.
    if (isUpToDate (folder, mainFileName, version))
        return false;

    Archive archive (embedded.data, embedded.size);
    return unpackOver (archive, folder) && writeTextFile (factoryMarkerIn (folder), juce::String (version)).wasOk();
}

juce::File factoryMarkerIn (const juce::File& folder)
{
    return folder.getChildFile (".factory_version");
}

bool isFactoryContent (const juce::File& folder)
{
    return factoryMarkerIn (folder).existsAsFile();
}
} // namespace corvan
