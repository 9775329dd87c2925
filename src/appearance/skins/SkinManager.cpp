/*
 * Holds the live skin and answers painters from it, with the stock picture or the caller's colour
 * while the skin is off or leaves a slot unset. Pictures live in the current skin folder and
 * everything else in the state file. Loading, importing and resetting share one path,
 * replaceLiveSkin, which writes the pictures, swaps the skin in memory, then stores the state and
 * broadcasts. Changes of options go through setOptions, except for dragColour, which delays the
 * write.
 */
#include "appearance/skins/SkinManager.h"

#include "appearance/StockImages.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/skins/SkinLibrary.h"
#include "support/AtomicFile.h"
#include "support/XmlFiles.h"

#include <mutex>

namespace corvan
{
namespace
{
// Built from the slot's id and not its number, as in "knobMode_knob_white", so stored modes
// survive a reordering of the slots.
juce::String knobModeAttribute (SkinImageSlot knob)
{
    return juce::String ("knobMode_") + infoOf (knob).id;
}

juce::File liveFileOf (SkinImageSlot slot)
{
    return getCurrentSkinFolder().getChildFile (fileNameOf (slot));
}

juce::Result skinIsEmpty()
{
    return juce::Result::fail ("This skin is empty -- load at least one image first.");
}

juce::Result folderIsMissing()
{
    return juce::Result::fail ("That skin folder is missing.");
}

juce::Result cannotWrite()
{
    return juce::Result::fail ("Couldn't write to that location.");
}
} // namespace

std::shared_ptr<SkinManager> getSkinManager()
{
    static std::mutex turn;
    // A weak pointer lets the manager go with its last holder. The next call then makes a new one,
    // which reads the stored state again.
    static std::weak_ptr<SkinManager> shared;

    const std::scoped_lock lock (turn);
    auto manager = shared.lock();

    // The local pointer has to own the new manager, because the weak one would not keep it alive
    // until the return.
    if (manager == nullptr)
        shared = manager = std::make_shared<SkinManager>();

    return manager;
}

SkinManager::SkinManager()
{
    loadSkinState();
}

void SkinManager::loadSkinState()
{
    // A change of skin that a crash cut short would leave none in use, and its pictures behind at every crash.
    deleteUnfinishedWrites (getSkinsFolder());
    // Pictures are read before the options because the default knob shadow depends on them: off
    // with knob pictures, on without. The line below sets it for the case where there is no state
    // file.
    skin.images = readSkinFolder (getCurrentSkinFolder()).images;
    auto& options = skin.options;
    options.knobShadow = ! skin.hasKnobImages();

    if (const auto xml = readXmlFile (getSkinStateFile()))
    {
        active = xml->getBoolAttribute ("active");
        skin.name = xml->getStringAttribute ("preset");
        options.readAttributes (*xml, skin.hasKnobImages());

        // A missing attribute reads as 0, which is the automatic mode.
        for (const auto knob : skinKnobSlots)
            options.knobModes[knob] = knobModeFromStored (xml->getIntAttribute (knobModeAttribute (knob)));
    }

    // With auto framing on, the standard framing replaces whatever numbers the file held.
    if (options.autoFrame)
        options.framing = standardFraming;
}

void SkinManager::writeSkinState() const
{
    juce::XmlElement xml ("skinState");
    xml.setAttribute ("active", active);
    xml.setAttribute ("preset", skin.name);
    skin.options.writeAttributes (xml);

    for (const auto knob : skinKnobSlots)
        xml.setAttribute (knobModeAttribute (knob), (int) skin.options.knobModes[knob]);

    // The skin stays as it was set, and the next change writes all of it again.
    std::ignore = writeXmlFile (getSkinStateFile(), xml);
}

void SkinManager::storeAndBroadcast()
{
    writeSkinState();
    sendChangeMessage();
}

juce::Image SkinManager::imageInForce (SkinImageSlot slot) const
{
    return replaces (slot) ? getImage (slot) : stockImage (slot);
}

juce::Colour SkinManager::mapButtonFace (juce::Colour face) const noexcept
{
    if (face == stockKeyFace)
        return getColourOr (SkinColourSlot::buttonFace, face);

    return face == stockKeyFacePressed ? getColourOr (SkinColourSlot::buttonFace, face).darker (0.15f) : face;
}

juce::Colour SkinManager::buttonTextColour (const juce::Button& button, juce::Colour fallback) const
{
    const auto& id = button.getComponentID();
    // MON_ buttons keep the fallback at all times, ARM_ buttons only while they are toggled on.
    const auto showsState = id.startsWith ("MON_") || (id.startsWith ("ARM_") && button.getToggleState());
    return showsState ? fallback : getColourOr (SkinColourSlot::buttonText, fallback);
}

bool SkinManager::hasBenchColours() const noexcept
{
    return skin.options.colours[SkinColourSlot::benchBackground] || skin.options.colours[SkinColourSlot::benchPlate];
}

juce::Colour SkinManager::benchTextColour (juce::Colour background, juce::Colour fallback) const noexcept
{
    // The skin's own bench text colour wins. Without one, a skin that recolours the bench gets
    // text that contrasts with the given background, since the fallback was chosen for the stock
    // one.
    return getColourOr (SkinColourSlot::benchText,
                        active && hasBenchColours() ? background.contrasting (0.85f) : fallback);
}

void SkinManager::setActive (bool shouldBeActive)
{
    if (std::exchange (active, shouldBeActive) != shouldBeActive)
        storeAndBroadcast();
}

void SkinManager::setOptions (SkinOptions options)
{
    // Limiting comes first so that the comparisons below see the numbers that would be stored: a
    // zoom of 4 when 2.5 is already held counts as no change.
    options.framing = options.framing.limited();

    // Switching auto framing on wins over a framing changed in the same call. If it was on already
    // and the caller passes panX 20 where 5 is held, the 20 stays and auto framing ends.
    if (options.autoFrame && ! skin.options.autoFrame)
        options.framing = standardFraming;
    else if (options.framing != skin.options.framing)
        options.autoFrame = false;

    if (std::exchange (skin.options, options) != options)
        storeAndBroadcast();
}

void SkinManager::setColour (SkinColourSlot slot, const juce::String& text)
{
    auto options = skin.options;
    options.colours[slot] = parseSkinColour (text);
    setOptions (options);
}

void SkinManager::dragColour (SkinColourSlot slot, juce::Colour colour)
{
    // Made opaque because the stored text has six digits and no place for alpha.
    skin.options.colours[slot] = colour.withAlpha (1.0f);
    // The delayed write stores the skin as it is when the write runs, so a skin loaded in the
    // meantime is not overwritten with older values.
    stateWrite.request();
    sendChangeMessage();
}

juce::Result SkinManager::loadSlotImage (SkinImageSlot slot, const juce::File& file)
{
    SkinImage picture;

    if (const auto read = readSlotImage (file, picture); read.failed())
        return read;

    // The file is written before the picture is taken into memory, so a failed write leaves the
    // old picture showing. The state file needs no write, as it holds no pictures.
    if (writeFile (liveFileOf (slot), picture.png).failed())
        return cannotWrite();

    skin.images[slot] = std::move (picture);
    sendChangeMessage();
    return juce::Result::ok();
}

void SkinManager::clearSlotImage (SkinImageSlot slot)
{
    skin.images[slot] = {};
    liveFileOf (slot).deleteFile();
    sendChangeMessage();
}

juce::Result SkinManager::replaceLiveSkin (Skin next, bool switchOn)
{
    // The step whose failure is reported comes before any change to the skin in memory.
    if (writeSkinImages (getCurrentSkinFolder(), next).failed())
        return juce::Result::fail ("Couldn't prepare a staging folder.");

    skin = std::move (next);
    // This can switch the skin on but never off; resetAll passes false and so leaves the switch as
    // it was.
    active = active || switchOn;
    storeAndBroadcast();
    return juce::Result::ok();
}

juce::Result SkinManager::resetAll()
{
    return replaceLiveSkin ({ .name = skin.name }, false);
}

juce::Result SkinManager::saveSkin (const juce::String& typedName)
{
    // The name may come back numbered, so the folder, the description and the preset all use this
    // result and not the typed text.
    const auto name = nameToSaveUnder (typedName);
    const auto folder = savedSkinFolder (name);

    if (! folder)
        return juce::Result::fail ("Please give the skin a name.");

    if (countLoadedImages() == 0)
        return skinIsEmpty();

    if (writeSkinFolder (*folder, skin, name).failed())
        return juce::Result::fail ("Couldn't create the skin folder.");

    skin.name = name;
    storeAndBroadcast();
    return juce::Result::ok();
}

juce::Result SkinManager::loadSkin (const juce::String& name)
{
    const auto folder = savedSkinFolder (name);

    if (! folder || ! folder->isDirectory())
        return folderIsMissing();

    auto saved = readSkinFolder (*folder);
    // The folder's name replaces any name stored inside it, which lets deleteSkin match the preset
    // to the folder.
    saved.name = name;
    return replaceLiveSkin (std::move (saved), true);
}

juce::Result SkinManager::deleteSkin (const juce::String& name)
{
    const auto folder = savedSkinFolder (name);

    if (! folder || ! folder->isDirectory())
        return folderIsMissing();

    const auto isGone = folder->deleteRecursively();

    // Only the name is dropped. The live skin has its own copy of the pictures and options, and
    // stays in use.
    if (isGone && skin.name == name)
        skin.name.clear();

    storeAndBroadcast();
    return isGone ? juce::Result::ok() : juce::Result::fail ("Couldn't delete that skin.");
}

juce::Result SkinManager::exportSkin (const juce::File& target, const juce::String& name) const
{
    if (countLoadedImages() == 0)
        return skinIsEmpty();

    if (writeSkinArchive (target, skin, name).wasOk())
        return juce::Result::ok();

    // The message is worked out after the failure: if the target's folder exists and can be
    // written to, the location is not blamed.
    const auto folder = target.getParentDirectory();
    return folder.isDirectory() && folder.hasWriteAccess()
               ? juce::Result::fail ("Couldn't finish writing the skin file.")
               : cannotWrite();
}

juce::Result SkinManager::importSkin (const juce::File& archive)
{
    Skin imported;
    const auto read = readSkinArchive (archive, imported);
    return read.failed() ? read : replaceLiveSkin (std::move (imported), true);
}

juce::Result SkinManager::importAndSaveSkin (const juce::File& archive)
{
    const auto imported = importSkin (archive);
    // Saves under the name that the import left in the skin. Without a name, the import's own
    // result is returned and the skin is live but unsaved.
    return imported.failed() || skin.name.isEmpty() ? imported : saveSkin (skin.name);
}
} // namespace corvan
