#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace corvan
{
/** The folders inside "Presets". */
namespace presetKeys
{
inline constexpr auto monoSynth = "MonoBass", polySynth = "PolySynth", slideSynth = "Tannerin";
inline constexpr auto stageKeyboard = "StageKeyboard", reedPiano = "Brindle", tinePiano = "Tessit";
} // namespace presetKeys

/** One folder of presets, an XML file for each. A name that could leave the folder is refused; pass one that was typed
    through `cleanName` first. Any thread but the audio thread.
*/
class PresetStore
{
public:
    static constexpr auto rootTag = "PRESET";

    /** Always there and never a file: it reads as an element without attributes. */
    static constexpr auto defaultName = "Default";

    explicit PresetStore (const juce::String& folderKey);

    /** It exists once something has been written. */
    const juce::File& getFolder() const noexcept { return folder; }
    [[nodiscard]] std::optional<juce::File> fileOf (const juce::String& name) const;

    /** "Default", then the others by name. */
    juce::StringArray list() const;

    /** The file's root, whatever its tag; null when it is missing or damaged. */
    [[nodiscard]] std::unique_ptr<juce::XmlElement> read (const juce::String& name) const;

    [[nodiscard]] juce::Result write (const juce::String& name, const juce::XmlElement&) const;

    /** Refuses "Default" and factory presets. */
    [[nodiscard]] juce::Result remove (const juce::String& name) const;

    bool isFactory (const juce::String& name) const;

    /** The number in its marker; 0 when the preset or the marker is missing. */
    int factoryVersionOf (const juce::String& name) const;

    [[nodiscard]] juce::Result writeFactory (const juce::String& name, const juce::XmlElement&, int version) const;

private:
    std::optional<juce::File> markerOf (const juce::String& name) const;
    std::optional<juce::File> childFor (const juce::String& name, const char* extension) const;

    juce::File folder;
};
} // namespace corvan
