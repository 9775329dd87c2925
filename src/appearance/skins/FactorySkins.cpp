/*
 * Goes through a table of built-in skins and has each archive unpacked into its folder under the
 * skins folder. Where that reports an installation, a live skin loaded from the same preset gets
 * the new pictures first and then the new options.
 */
#include "appearance/skins/FactorySkins.h"

#include "appearance/StockImages.h"
#include "appearance/skins/SkinLibrary.h"
#include "support/AtomicFile.h"
#include "support/FactoryContent.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
struct FactorySkin
{
    const char* name;

    /** Raise it whenever the skin's artwork or options change. */
    int version;
};

// Each name serves as archive name, folder name and the "preset" value that marks a live copy, so
// the three must stay alike.
constexpr FactorySkin factorySkins[] = {
    { "Fenwick Zoom", 1 }, { "Garrow", 12 }, { "Halden", 10 }, { "Wexley 16", 10 }
};

bool copyPicturesToLiveSkin (const juce::File& skinFolder)
{
    AtomicFolder live (getCurrentSkinFolder());

    // A failed copy returns before commit(), so the live skin is not replaced by half a set.
    for (const auto& picture : skinFolder.findChildFiles (juce::File::findFiles, false, "*.png"))
        if (copyFile (picture, live.getFolder().getChildFile (picture.getFileName())).failed())
            return false;

    return live.commit().wasOk();
}

void refreshCurrentSkinCopy (const juce::File& skinFolder, const juce::String& name)
{
    const auto state = readXmlFile (getSkinStateFile());

    // The copy comes last in this condition, so a live skin from another preset is not touched,
    // and a failed copy leaves the stored options alone.
    if (state == nullptr || state->getStringAttribute ("preset") != name || ! copyPicturesToLiveSkin (skinFolder))
        return;

    const auto description = readXmlFile (skinFolder.getChildFile (skinDescriptionName));

    if (description == nullptr)
        return;

    for (const auto* notAnOption : { "name", "format", "app" })
        description->removeAttribute (notAnOption);

    // Attributes of the same name are overwritten; those that only the state has, such as
    // "preset", stay.
    for (int i = 0; i < description->getNumAttributes(); ++i)
        state->setAttribute (description->getAttributeName (i), description->getAttributeValue (i));

    // Nobody asked for this, so nobody is told: the skin keeps its earlier options until it is loaded again.
    std::ignore = writeXmlFile (getSkinStateFile(), *state);
}

void installFactorySkin (const FactorySkin& skin)
{
    const auto archive = artworkFile (std::string (skin.name) + skinArchiveExtension);
    const auto folder = getSkinsFolder().getChildFile (skin.name);

    if (installFactoryContent (archive, folder, skinDescriptionName, skin.version))
        refreshCurrentSkinCopy (folder, skin.name);
}
} // namespace

void installFactorySkins()
{
    for (const auto& skin : factorySkins)
        installFactorySkin (skin);
}
} // namespace corvan
