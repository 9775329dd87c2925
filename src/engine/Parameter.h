#pragma once

#include "engine/DeferredCall.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>
#include <thread>

namespace corvan
{
class ParameterList;

/** One of the reel's parameters. Any thread may read and set it, without a lookup, a lock or an allocation. */
class Parameter
{
public:
    enum class Kind
    {
        real,
        toggle,
        choice,
        integer
    };

    Parameter (ParameterList& owner, juce::RangedAudioParameter&, Kind);

    /** In the parameter's own unit; a choice gives its index. */
    float get() const noexcept;
    int getInt() const noexcept { return (int) get(); }
    bool isOn() const noexcept { return get() > 0.5f; }
    float getNormalised() const noexcept { return ranged.getValue(); }

    /** The value holds at once. Listeners hear of it on the message thread: at once from there, else shortly after. */
    void setNormalised (float) noexcept;
    void set (float value) noexcept { setNormalised (ranged.convertTo0to1 (value)); }
    void setOn (bool on) noexcept { setNormalised (on ? 1.0f : 0.0f); }
    void toggle() noexcept { setOn (! isOn()); }

    const juce::String& getId() const noexcept { return ranged.paramID; }

    /** For attaching controls. */
    juce::RangedAudioParameter& ranged;

private:
    friend class ParameterList;

    ParameterList& list;
    const Kind kind;
    std::atomic<bool> unannounced { false };
};

/** Collects parameters in the order of their declaration. Made on the message thread. */
class ParameterList
{
public:
    ParameterList() = default;
    ~ParameterList();

    Parameter& real (const juce::String& id, const juce::String& name, juce::NormalisableRange<float>, float initial,
                     const juce::AudioParameterFloatAttributes& = {});
    Parameter& toggle (const juce::String& id, const juce::String& name, bool initial = false);
    Parameter& choice (const juce::String& id, const juce::String& name, const juce::StringArray&, int initial);
    Parameter& integer (const juce::String& id, const juce::String& name, int lowest, int highest, int initial);

    /** Hands the parameters over to the tree that will own them. */
    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout() { return std::move (layout); }

    Parameter* find (juce::StringRef id);

    /** Message thread. Tells listeners of what other threads have set, without waiting for the next poll. */
    void announceChanges() { announcer.runIfRequested(); }

    /** Any thread. Moves on whenever a value is set, by whatever path, so that a reader may skip work while it
        stands still. Read it before the values it guards.
    */
    std::uint32_t getRevision() const noexcept { return revision.load (std::memory_order_acquire); }

private:
    friend class Parameter;

    /** Hears the values that controls and the host set on the parameters themselves. */
    struct RevisionWatcher final : juce::AudioProcessorParameter::Listener
    {
        explicit RevisionWatcher (ParameterList& owner) : list (owner) {}
        void parameterValueChanged (int, float) override { list.moveOn(); }
        void parameterGestureChanged (int, bool) override {}

        ParameterList& list;
    };

    Parameter& add (std::unique_ptr<juce::RangedAudioParameter>, Parameter::Kind);
    void announce();
    void moveOn() noexcept { revision.fetch_add (1, std::memory_order_release); }

    const std::thread::id messageThread = std::this_thread::get_id();
    std::atomic<std::uint32_t> revision { 0 };
    RevisionWatcher watcher { *this };
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    std::deque<Parameter> parameters;
    DeferredCall announcer { [this] { announce(); } };
};
} // namespace corvan
