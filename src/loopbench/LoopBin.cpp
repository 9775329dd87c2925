/*
 * Moves a bench's loop to and from named presets and keeps the loop's name in step. The name is a
 * reference to the bench's own string, and each operation changes it only once its reading,
 * writing or deleting has worked. Failures go back to the caller as results.
 */
#include "loopbench/LoopBin.h"

#include "loopbench/LoopExporter.h"
#include "loopbench/LoopPreset.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto firstSuggestion = "My Loop";
} // namespace

LoopBin::LoopBin (LoopBenchHost& benchToUse) : bench (benchToUse), loopName (benchToUse.loopName)
{
    // This fills in the bench's own string, and getKeyCaption() and isNamedLoop() compare with
    // this very text.
    if (loopName.isEmpty())
        loopName = unnamed;
}

juce::String LoopBin::getKeyCaption() const
{
    return loopName != unnamed ? loopName : keyCaption;
}

juce::String LoopBin::getSuggestedName() const
{
    // "Default" is not proposed, because save() refuses it.
    return isNamedLoop (loopName) && loopName != PresetStore::defaultName ? loopName : firstSuggestion;
}

juce::Result LoopBin::save (const juce::String& typedName)
{
    const auto name = cleanName (typedName);

    // The cleaned name is tested, since that is the one the store gets, while the message quotes
    // what was typed.
    if (name.isEmpty() || name == PresetStore::defaultName)
        return juce::Result::fail ("A loop cannot be saved under the name " + typedName.trim().quoted() + ".");

    if (const auto written = store.write (name, *createLoopPresetXml (bench.state)); written.failed())
        return juce::Result::fail ("The loop could not be saved. " + written.getErrorMessage());

    loopName = name;
    return juce::Result::ok();
}

juce::Result LoopBin::load (const juce::String& name)
{
    const auto preset = store.read (name);

    if (preset == nullptr)
        return juce::Result::fail (name.quoted() + " could not be read.");

    applyLoopPresetXml (bench, *preset);
    loopName = name;
    return juce::Result::ok();
}

juce::Result LoopBin::remove (const juce::String& name)
{
    if (const auto removed = store.remove (name); removed.failed())
        return removed;

    loopName = PresetStore::defaultName;
    return juce::Result::ok();
}

std::optional<juce::Result> LoopBin::importLoopFile (const juce::File& file)
{
    const auto preset = readXmlFile (file, loopPresetTag);

    if (preset == nullptr || preset->getTagName() != loopPresetTag)
        return std::nullopt;

    // An import takes a free name instead of that of an existing entry: beside "Bass.xml" the copy
    // is "Bass 2.xml", and the loop is then called "Bass 2".
    const auto copy =
        uniqueLoopFileName (store.getFolder(), cleanName (file.getFileNameWithoutExtension(), "Loop"), ".xml");

    applyLoopPresetXml (bench, *preset);

    // The loop is on the bench all the same, under the name it had.
    if (const auto written = writeXmlFile (copy, *preset); written.failed())
        return juce::Result::fail ("The loop was loaded, but could not be copied into the Loop Bin. "
                                   + written.getErrorMessage());

    loopName = copy.getFileNameWithoutExtension();
    return juce::Result::ok();
}

bool LoopBin::isLoopFile (const juce::File& file)
{
    return file.hasFileExtension ("xml");
}
} // namespace corvan
