/*
 * Moves skins between memory and folders, archives or single picture files. Reading checks the
 * size that a picture's header claims before decoding it, then fills a Skin slot by slot, with the
 * description last. Writing turns a Skin into a list of named byte blocks, which goes to a folder
 * or an archive. Folder reading skips what it can't use, whereas an archive with an oversized
 * picture is refused as a whole.
 */
#include "appearance/skins/Skin.h"

#include "appearance/ImageFiles.h"
#include "appearance/skins/ImageHeader.h"
#include "appearance/skins/SkinLibrary.h"
#include "support/Archives.h"
#include "support/AtomicFile.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
// Width and height are checked separately just for a picture chosen for a slot. Within a skin the
// product counts, 33,554,432 pixels, so a strip of 256 x 20000 (5,120,000) passes although it is
// taller than 8192.
constexpr juce::int64 maxWidth = 4096, maxHeight = 8192;

/** A skin's own pictures are held to a pixel count, since a filmstrip is far taller than it is wide. */
constexpr juce::int64 maxImagePixels = maxWidth * maxHeight, maxSkinPixels = 6 * maxImagePixels;
constexpr juce::int64 maxImageBytes = 160 << 20, maxSkinBytes = 512 << 20, maxDescriptionBytes = 1 << 20;

juce::Result imageTooLarge()
{
    return juce::Result::fail ("That image is too large (max 4096 x 8192).");
}

juce::Result unpackFailed()
{
    return juce::Result::fail ("Couldn't unpack that skin file.");
}

// A file that is too big or can't be loaded comes back as an empty block, which has no readable
// header and so counts as damaged.
juce::MemoryBlock loadImageBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    return file.getSize() <= maxImageBytes && file.loadFileAsData (bytes) ? bytes : juce::MemoryBlock();
}

SkinImage decode (juce::MemoryBlock file, const ImageHeader& header)
{
    const auto image = decodeImageFile (file.getData(), file.getSize(), header.pixelCount());

    if (! image.isValid())
        return {};

    // A PNG keeps its own bytes. Other formats are encoded anew, since SkinImage::png is what gets
    // written under a ".png" name; if that fails, the decoded picture is dropped too.
    if (header.isPng)
        return { image, std::move (file) };

    juce::MemoryOutputStream png;
    return juce::PNGImageFormat().writeImageToStream (image, png) ? SkinImage { image, png.getMemoryBlock() }
                                                                  : SkinImage {};
}

/** Decodes a skin's pictures for as long as they stay within what one skin may take of the memory. */
class ImageBudget
{
public:
    /** False for a picture that is too large; one that is merely damaged leaves the result empty. */
    bool decodeInto (SkinImage& result, juce::MemoryBlock file)
    {
        const auto header = readImageHeader (file);

        if (! header)
            return true;

        // The claim is tested against both limits before any decoding, so a tiny file can't demand
        // a huge bitmap. A refused picture uses up none of the budget.
        if (header->pixelCount() > std::min (maxImagePixels, pixelsLeft))
            return false;

        // Charged before decoding, so a picture whose header is good but whose data is damaged
        // still counts.
        pixelsLeft -= header->pixelCount();
        result = decode (std::move (file), *header);
        return true;
    }

private:
    juce::int64 pixelsLeft = maxSkinPixels;
};

/** After the pictures, on which a default depends. */
void readSkinXml (const juce::XmlElement& xml, Skin& skin)
{
    skin.name = xml.getStringAttribute ("name");
    skin.options.readAttributes (xml, skin.hasKnobImages());

    // Ids that match no knob slot are ignored, and knobs without an element keep the mode they had
    // after readAttributes().
    for (const auto* child : xml.getChildWithTagNameIterator ("slot"))
        for (const auto knob : skinKnobSlots)
            if (child->getStringAttribute ("id") == infoOf (knob).id)
                skin.options.knobModes[knob] = knobModeFromStored (child->getIntAttribute ("knobMode"));
}

juce::MemoryBlock writeSkinXml (const Skin& skin, const juce::String& name)
{
    juce::XmlElement xml ("skin");
    xml.setAttribute ("name", name);
    xml.setAttribute ("format", 1);
    xml.setAttribute ("app", "QVZ Corvan");
    skin.options.writeAttributes (xml);

    for (const auto slot : skinImageSlots)
    {
        // A slot without a picture gets no element, so no knob mode is written for it here.
        if (! skin.hasImage (slot))
            continue;

        auto* child = xml.createNewChildElement ("slot");
        child->setAttribute ("id", infoOf (slot).id);

        if (isKnobSlot (slot))
            child->setAttribute ("knobMode", (int) skin.options.knobModes[slot]);
    }

    juce::MemoryOutputStream text;
    xml.writeTo (text);
    return text.getMemoryBlock();
}

std::vector<ArchiveEntry> imageFilesOf (const Skin& skin)
{
    std::vector<ArchiveEntry> files;

    for (const auto slot : skinImageSlots)
        if (skin.hasImage (slot))
            files.push_back ({ .name = fileNameOf (slot), .bytes = skin.images[slot].png });

    return files;
}

std::vector<ArchiveEntry> filesOf (const Skin& skin, const juce::String& name)
{
    auto files = imageFilesOf (skin);
    files.push_back ({ .name = skinDescriptionName, .bytes = writeSkinXml (skin, name) });
    return files;
}

juce::Result replaceFolder (const juce::File& folder, const std::vector<ArchiveEntry>& files)
{
    AtomicFolder next (folder);

    // Returning on the first failed write skips commit(), which is what puts the new folder in
    // place of the old one.
    for (const auto& file : files)
        if (const auto written = writeFile (next.getFolder().getChildFile (file.name), file.bytes); written.failed())
            return written;

    return next.commit();
}

/** The path of that file at the top level, or else in the first folder that holds it; empty when there is none. */
juce::String findSkinFile (const juce::StringArray& paths, const juce::String& fileName)
{
    if (paths.contains (fileName))
        return fileName;

    // Cutting at the first slash allows for one folder: "Garrow/a.png" matches "a.png", but
    // "x/Garrow/a.png" leaves "Garrow/a.png" and does not.
    for (const auto& path : paths)
        if (path.fromFirstOccurrenceOf ("/", false, false) == fileName)
            return path;

    return {};
}

juce::Result readImages (Archive& archive, const juce::StringArray& paths, Skin& skin)
{
    ImageBudget budget;
    auto bytesLeft = maxSkinBytes;

    for (const auto slot : skinImageSlots)
    {
        const auto path = findSkinFile (paths, fileNameOf (slot));

        if (path.isEmpty())
            continue;

        // Each read may take the smaller of the per-picture limit and what is left of the skin's
        // total, so many pictures together can't exceed maxSkinBytes.
        auto file = archive.read (path, std::min (maxImageBytes, bytesLeft));

        if (! file)
            return unpackFailed();

        bytesLeft -= (juce::int64) file->getSize();

        if (! budget.decodeInto (skin.images[slot], std::move (*file)))
            return imageTooLarge();
    }

    // Damaged pictures left their slots empty, so an archive holding nothing else fails here as
    // well.
    return skin.countImages() > 0 ? juce::Result::ok()
                                  : juce::Result::fail ("That skin file had no images this version understands.");
}
} // namespace

bool Skin::hasKnobImages() const noexcept
{
    return std::ranges::any_of (skinKnobSlots, [this] (auto slot) { return hasImage (slot); });
}

int Skin::countImages() const noexcept
{
    return (int) std::ranges::count_if (skinImageSlots, [this] (auto slot) { return hasImage (slot); });
}

juce::String fileNameOf (SkinImageSlot slot)
{
    return juce::String (infoOf (slot).id) + ".png";
}

juce::Result readSlotImage (const juce::File& file, SkinImage& result)
{
    auto bytes = loadImageBytes (file);
    const auto header = readImageHeader (bytes);

    if (header && (header->width > maxWidth || header->height > maxHeight))
        return imageTooLarge();

    // A picture that can't be decoded empties the result as well as failing, while one refused
    // above for its size leaves the result as it was.
    result = header ? decode (std::move (bytes), *header) : SkinImage {};

    return result.image.isValid() ? juce::Result::ok()
                                  : juce::Result::fail ("Couldn't read that image. PNG, JPEG and GIF are supported.");
}

Skin readSkinFolder (const juce::File& folder)
{
    Skin skin;
    ImageBudget budget;

    // The returned false is passed over on purpose: an oversized picture leaves its slot empty and
    // the next one is tried. The description must wait until the pictures are in, because
    // readSkinXml() asks whether there are knob images.
    for (const auto slot : skinImageSlots)
        budget.decodeInto (skin.images[slot], loadImageBytes (folder.getChildFile (fileNameOf (slot))));

    if (const auto xml = readXmlFile (folder.getChildFile (skinDescriptionName), {}, maxDescriptionBytes))
        readSkinXml (*xml, skin);

    return skin;
}

juce::Result readSkinArchive (const juce::File& file, Skin& result)
{
    Archive archive (file);
    const auto paths = archive.getFileNames();

    if (paths.isEmpty())
        return juce::Result::fail ("That doesn't look like a skin file.");

    // Everything is gathered in a local skin and moved to the result at the very end, so a failure
    // leaves the caller's skin untouched.
    Skin skin;

    if (const auto read = readImages (archive, paths, skin); read.failed())
        return read;

    if (const auto path = findSkinFile (paths, skinDescriptionName); path.isNotEmpty())
    {
        const auto text = archive.read (path, maxDescriptionBytes);

        if (! text)
            return unpackFailed();

        // Text that doesn't parse as XML is passed over and the options keep their defaults; a
        // description that can't be unpacked fails the whole read.
        if (const auto xml = parseXmlText (juce::String::createStringFromData (text->getData(), (int) text->getSize())))
            readSkinXml (*xml, skin);
    }

    skin.name = sanitiseFileName (skin.name);

    // A name that is missing, or empty once sanitised, gives way to the archive's file name
    // without its extension.
    if (skin.name.isEmpty())
        skin.name = sanitiseFileName (file.getFileNameWithoutExtension());

    result = std::move (skin);
    return juce::Result::ok();
}

juce::Result writeSkinImages (const juce::File& folder, const Skin& skin)
{
    // Pictures alone are written, without a description, so the options and name have to be kept
    // elsewhere.
    return replaceFolder (folder, imageFilesOf (skin));
}

juce::Result writeSkinFolder (const juce::File& folder, const Skin& skin, const juce::String& name)
{
    return replaceFolder (folder, filesOf (skin, name));
}

juce::Result writeSkinArchive (const juce::File& target, const Skin& skin, const juce::String& name)
{
    constexpr int strongestCompression = 9;
    return packArchive (target, filesOf (skin, name), strongestCompression);
}
} // namespace corvan
