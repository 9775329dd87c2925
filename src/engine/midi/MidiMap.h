#pragma once

#include "engine/midi/MidiLearnKey.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace corvan
{
struct MidiBinding
{
    MidiLearnKey key = noMidiLearnKey;

    /** A parameter's id, a key of the face, or an id beginning "INST_", "LOOPBENCH_" or "ARM_". */
    juce::String target;

    MidiPassMode passMode = MidiPassMode::automatic;

    bool operator== (const MidiBinding&) const = default;
};

/** In order of key, and for one key in the order of adding. */
using MidiBindings = std::vector<MidiBinding>;

/** Which MIDI source drives which control. It is the user's, not the reel's: every change is written to the settings
    folder at once. Message thread.
*/
class MidiMap
{
public:
    /** Reads the file. `putIntoEffect` receives the bindings now and after every change. */
    explicit MidiMap (std::function<void (const MidiBindings&)> putIntoEffect);

    /** For the view that shows the map. */
    std::function<void()> onMidiMapChanged;

    const MidiBindings& getMidiBindings() const noexcept { return bindings; }

    /** What exactly this key drives. */
    juce::StringArray getTargetsOf (MidiLearnKey) const;

    void addMidiBinding (MidiLearnKey, const juce::String& target);

    /** Makes the target the only one that the key drives. */
    void replaceMidiBinding (MidiLearnKey, const juce::String& target);

    void setMidiPassMode (MidiLearnKey, const juce::String& target, MidiPassMode);
    void removeMidiBinding (MidiLearnKey, const juce::String& target);
    void removeMidiBindingsForTarget (const juce::String& target);
    void removeMidiBindingsWithPrefix (const juce::String& prefix);
    void clearMidiBindings() { setMidiBindings ({}); }

    /** The whole map in one change. They need not be in order of key. */
    void setMidiBindings (MidiBindings);

    std::unique_ptr<juce::XmlElement> buildMidiMapXml() const;

    /** The bindings of a map file, in its order; none when it is no such file. */
    static MidiBindings readMapFile (const juce::File&, MidiLearnKey keyWhenMissing);

private:
    void sortAndPutIntoEffect();
    void commit();

    const std::function<void (const MidiBindings&)> putIntoEffect;
    MidiBindings bindings;
};
} // namespace corvan
