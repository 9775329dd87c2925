/*
 * Carries bindings between the user's map and files of the same XML layout. `importMidiMap` only
 * reads a file into a list, which `countMidiMapConflicts` can compare with the map before
 * `applyImportedMidiMap` merges it. The merge is worked out on a copy and handed over through one
 * `setMidiBindings`.
 */
#include "engine/midi/MidiMapExchange.h"

#include "support/XmlFiles.h"

#include <set>

namespace corvan
{
namespace
{
bool holdsPair (const MidiBindings& bindings, const MidiBinding& wanted)
{
    return std::ranges::any_of (bindings, [&] (const auto& binding)
                                { return binding.key == wanted.key && binding.target == wanted.target; });
}
} // namespace

juce::Result exportMidiMap (const MidiMap& map, const juce::File& file)
{
    const auto document = map.buildMidiMapXml();
    // `readMapFile` takes bindings from the child elements alone, so these two attributes do not
    // affect an import.
    document->setAttribute ("app", "QVZ Corvan");
    document->setAttribute ("name", file.getFileNameWithoutExtension());
    return writeXmlFile (file, *document);
}

MidiBindings importMidiMap (const juce::File& file)
{
    auto bindings = MidiMap::readMapFile (file, noMidiLearnKey);
    // Entries without a key were read as -1 and drop out here.
    std::erase_if (bindings, [] (const auto& binding) { return binding.key < 0; });
    return bindings;
}

int countMidiMapConflicts (const MidiMap& map, const MidiBindings& imported)
{
    // Counts entries, not keys: if 1007 drives A, a file that binds 1007 to A, B and C counts two.
    return (int) std::ranges::count_if (imported,
                                        [&] (const auto& entry)
                                        {
                                            const auto targets = map.getTargetsOf (entry.key);
                                            return std::ranges::any_of (targets, [&] (const auto& target)
                                                                        { return target != entry.target; });
                                        });
}

int applyImportedMidiMap (MidiMap& map, const MidiBindings& imported, MidiImportMode mode)
{
    auto bindings = mode == MidiImportMode::replaceAll ? MidiBindings {} : map.getMidiBindings();

    // Taken before anything is added, so that with `keepMine` a key new to the map can bring
    // several targets.
    std::set<MidiLearnKey> boundBefore;

    for (const auto& binding : bindings)
        boundBefore.insert (binding.key);

    if (mode == MidiImportMode::useTheirs)
        std::erase_if (bindings, [&] (const auto& binding)
                       { return std::ranges::find (imported, binding.key, &MidiBinding::key) != imported.end(); });

    auto added = 0;

    for (const auto& entry : imported)
    {
        if (mode == MidiImportMode::keepMine && boundBefore.contains (entry.key))
            continue;

        // Pass modes are not compared: a pair already in the list keeps its own.
        if (holdsPair (bindings, entry))
            continue;

        bindings.push_back (entry);
        ++added;
    }

    map.setMidiBindings (std::move (bindings));
    return added;
}
} // namespace corvan
