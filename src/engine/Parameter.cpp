/*
 * Carries a value from the thread that sets it to the parameter, the revision counter and the
 * listeners. A set on the message thread tells the listeners directly; one from elsewhere leaves a
 * mark and a request, and announce() later collects the marks. The list keeps only references once
 * its layout has been handed over.
 */
#include "engine/Parameter.h"

namespace corvan
{
Parameter::Parameter (ParameterList& owner, juce::RangedAudioParameter& parameter, Kind kindOfParameter)
    : ranged (parameter),
      list (owner),
      kind (kindOfParameter)
{
}

float Parameter::get() const noexcept
{
    // The casts are unchecked, so `kind` must match the class made; the four factories below pair
    // them.
    switch (kind)
    {
        case Kind::real: return static_cast<const juce::AudioParameterFloat&> (ranged).get();
        case Kind::toggle: return static_cast<const juce::AudioParameterBool&> (ranged).get() ? 1.0f : 0.0f;
        case Kind::choice: return (float) static_cast<const juce::AudioParameterChoice&> (ranged).getIndex();
        case Kind::integer: return (float) static_cast<const juce::AudioParameterInt&> (ranged).get();
    }

    return 0.0f;
}

void Parameter::setNormalised (float value) noexcept
{
    // NaN fails every comparison, so jlimit would let it through.
    if (std::isnan (value))
        return;

    ranged.setValue (juce::jlimit (0.0f, 1.0f, value));
    // Comes after the value: a reader that met the new revision with the old value would skip the
    // new one.
    list.moveOn();

    if (std::this_thread::get_id() == list.messageThread)
    {
        ranged.sendValueChangedMessageToListeners (ranged.getValue());
    }
    else
    {
        unannounced = true;
        list.announcer.request();
    }
}

ParameterList::~ParameterList()
{
    // The parameters can outlive the watcher, so it has to be detached while both exist.
    for (auto& parameter : parameters)
        parameter.ranged.removeListener (&watcher);
}

Parameter& ParameterList::real (const juce::String& id, const juce::String& name, juce::NormalisableRange<float> range,
                                float initial, const juce::AudioParameterFloatAttributes& attributes)
{
    return add (std::make_unique<juce::AudioParameterFloat> (id, name, range, initial, attributes),
                Parameter::Kind::real);
}

Parameter& ParameterList::toggle (const juce::String& id, const juce::String& name, bool initial)
{
    return add (std::make_unique<juce::AudioParameterBool> (id, name, initial), Parameter::Kind::toggle);
}

Parameter& ParameterList::choice (const juce::String& id, const juce::String& name, const juce::StringArray& choices,
                                  int initial)
{
    return add (std::make_unique<juce::AudioParameterChoice> (id, name, choices, initial), Parameter::Kind::choice);
}

Parameter& ParameterList::integer (const juce::String& id, const juce::String& name, int lowest, int highest,
                                   int initial)
{
    return add (std::make_unique<juce::AudioParameterInt> (id, name, lowest, highest, initial),
                Parameter::Kind::integer);
}

Parameter* ParameterList::find (juce::StringRef id)
{
    const auto found = std::ranges::find_if (parameters, [&] (auto& parameter) { return parameter.getId() == id; });
    return found != parameters.end() ? &*found : nullptr;
}

Parameter& ParameterList::add (std::unique_ptr<juce::RangedAudioParameter> ranged, Parameter::Kind kind)
{
    // A deque that grows at its end leaves its elements in place, so the references handed out
    // stay valid.
    auto& parameter = parameters.emplace_back (*this, *ranged, kind);
    ranged->addListener (&watcher);
    layout.add (std::move (ranged));
    return parameter;
}

void ParameterList::announce()
{
    // Each mark is cleared before its value is sent, so a set that arrives meanwhile marks it
    // again.
    for (auto& parameter : parameters)
        if (parameter.unannounced.exchange (false))
            parameter.ranged.sendValueChangedMessageToListeners (parameter.getNormalised());
}
} // namespace corvan
