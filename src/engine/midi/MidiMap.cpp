/*
 * Keeps the bindings in a vector sorted by key, and carries each change to the receiver, the
 * settings file and the view. The methods that change the map edit `bindings` and end in `commit`,
 * directly or through another method, even when nothing matched. The lookup by key relies on the
 * order that the constructor and `commit` restore.
 */
#include "engine/midi/MidiMap.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto rootTag = "GLOBAL_MIDI_MAP";

juce::File mapFile()
{
    return settingsFolder().getChildFile ("midi_map.xml");
}
} // namespace

MidiMap::MidiMap (std::function<void (const MidiBindings&)> receiver)
    : putIntoEffect (std::move (receiver)),
      bindings (readMapFile (mapFile(), 0))
{
    // Not `commit`: the bindings were just read, so the file is not written again.
    sortAndPutIntoEffect();
}

juce::StringArray MidiMap::getTargetsOf (MidiLearnKey key) const
{
    juce::StringArray targets;

    // A binary search, which needs `bindings` in order of key. The match is exact: key 7, on any
    // channel, does not find 1007, the same controller on channel 1.
    for (const auto& binding : std::ranges::equal_range (bindings, key, {}, &MidiBinding::key))
        targets.add (binding.target);

    return targets;
}

void MidiMap::addMidiBinding (MidiLearnKey key, const juce::String& target)
{
    // Does not look for an equal pair; `pollMidiLearn` does so before it binds.
    bindings.push_back ({ key, target });
    commit();
}

void MidiMap::replaceMidiBinding (MidiLearnKey key, const juce::String& target)
{
    // Erased without a commit of its own, so that both steps reach the receiver and the file as
    // one change.
    std::erase_if (bindings, [key] (const auto& binding) { return binding.key == key; });
    addMidiBinding (key, target);
}

void MidiMap::setMidiPassMode (MidiLearnKey key, const juce::String& target, MidiPassMode mode)
{
    for (auto& binding : bindings)
        if (binding.key == key && binding.target == target)
            binding.passMode = mode;

    commit();
}

void MidiMap::removeMidiBinding (MidiLearnKey key, const juce::String& target)
{
    std::erase_if (bindings, [&] (const auto& binding) { return binding.key == key && binding.target == target; });
    commit();
}

void MidiMap::removeMidiBindingsForTarget (const juce::String& target)
{
    std::erase_if (bindings, [&] (const auto& binding) { return binding.target == target; });
    commit();
}

void MidiMap::removeMidiBindingsWithPrefix (const juce::String& prefix)
{
    // An empty prefix matches every target and so clears the map.
    std::erase_if (bindings, [&] (const auto& binding) { return binding.target.startsWith (prefix); });
    commit();
}

void MidiMap::setMidiBindings (MidiBindings newBindings)
{
    bindings = std::move (newBindings);
    commit();
}

std::unique_ptr<juce::XmlElement> MidiMap::buildMidiMapXml() const
{
    auto root = std::make_unique<juce::XmlElement> (rootTag);

    for (const auto& binding : bindings)
    {
        auto* element = root->createNewChildElement ("BINDING");
        element->setAttribute ("cc", binding.key);
        element->setAttribute ("id", binding.target);

        // Left out for `automatic`, since a missing attribute is read back as 0.
        if (binding.passMode != MidiPassMode::automatic)
            element->setAttribute ("steal", (int) binding.passMode);
    }

    return root;
}

MidiBindings MidiMap::readMapFile (const juce::File& file, MidiLearnKey keyWhenMissing)
{
    MidiBindings found;

    // An entry without an id is skipped; one without a key takes `keyWhenMissing`.
    if (const auto root = readXmlFile (file, rootTag))
        for (const auto* element : root->getChildIterator())
            if (const auto& target = element->getStringAttribute ("id"); target.isNotEmpty())
                found.push_back ({ element->getIntAttribute ("cc", keyWhenMissing), target,
                                   (MidiPassMode) element->getIntAttribute ("steal") });

    return found;
}

void MidiMap::sortAndPutIntoEffect()
{
    std::ranges::stable_sort (bindings, {}, &MidiBinding::key);
    putIntoEffect (bindings);
}

void MidiMap::commit()
{
    sortAndPutIntoEffect();

    // A map that cannot be written still holds for this run.
    std::ignore = writeXmlFile (mapFile(), *buildMidiMapXml());

    juce::NullCheckedInvocation::invoke (onMidiMapChanged);
}
} // namespace corvan
