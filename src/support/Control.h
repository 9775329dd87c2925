#pragma once

#include "support/Relaxed.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>

namespace corvan
{
/** Everything there is to know about one control of an instrument or effect. */
struct ControlSpec
{
    enum class Kind
    {
        real,
        integer,
        toggle
    };

    /** Its attribute in the reel's rack state; empty when the reel does not keep it. */
    juce::String attribute;

    /** What follows "INST_<type>_" in a MIDI-learn target; empty when it cannot be learned. */
    juce::String learnId;

    juce::String caption;
    Kind kind = Kind::real;
    juce::NormalisableRange<float> range { 0.0f, 1.0f };
    juce::String unit;

    /** The names of an integer's values, from the start of its range. */
    juce::StringArray choices;

    /** The value in a new engine, and also in a preset or reel that lacks the attribute unless given below. */
    float initial = 0.0f;
    std::optional<float> presetDefault, rackDefault;

    /** Its attribute in a preset, where that is not `attribute`; empty when presets leave the control alone. */
    std::optional<juce::String> presetAttribute;

    /** What older files called it. */
    juce::String formerAttribute;
};

class ControlSet;

/** One setting of a device. Any thread may read and write it. */
class Control
{
public:
    Control (ControlSet& owner, ControlSpec);

    /** The value held to the control's range: what the sound is made from. */
    float get() const noexcept { return juce::jlimit (spec.range.start, spec.range.end, value.get()); }
    int getInt() const noexcept { return (int) get(); }
    bool isOn() const noexcept { return get() > 0.5f; }

    /** The value as it was given, which is what goes back into files. */
    float getStored() const noexcept { return value; }

    /** A value that is not a number leaves the control as it is. */
    void set (float newValue) noexcept;

    /** Follows a learned MIDI control, 0 to 1. Integers are cut towards zero. */
    void setFromLearned (float proportion) noexcept;

    const ControlSpec spec;

private:
    Relaxed<float> value;

    JUCE_DECLARE_NON_COPYABLE (Control)
};

/** A device's table of controls, which is also its record of settings:

        struct TremoloParams : ControlSet
        {
            Control rate { *this, { .attribute = "rate", .range = { 0.1f, 12.0f }, .unit = "Hz", .initial = 5.5f } };
        };

    Controls are listed, and written to files, in the order of their declaration.
*/
class ControlSet
{
public:
    ControlSet() = default;

    auto begin() const noexcept { return controls.begin(); }
    auto end() const noexcept { return controls.end(); }

    /** Neither search allocates. Both give nullptr for a name that no control has. */
    Control* findByAttribute (juce::StringRef attribute) const noexcept;
    Control* findByLearnId (juce::StringRef learnId) const noexcept;

    void writeState (juce::XmlElement&) const;
    void readState (const juce::XmlElement&);

    /** An element without attributes reads as the "Default" preset. */
    void writePreset (juce::XmlElement&) const;
    void readPreset (const juce::XmlElement&);

protected:
    /** Declares a row of like controls, such as one for each drum voice; `specAt` takes the index. */
    template <std::size_t count, typename SpecAt>
    std::array<Control, count> declareRow (SpecAt specAt)
    {
        return declareEach (specAt, std::make_index_sequence<count>());
    }

private:
    friend class Control;

    template <typename SpecAt, std::size_t... index>
    std::array<Control, sizeof...(index)> declareEach (SpecAt specAt, std::index_sequence<index...>)
    {
        return { Control (*this, specAt (index))... };
    }

    std::vector<Control*> controls;

    JUCE_DECLARE_NON_COPYABLE (ControlSet)
};
} // namespace corvan
