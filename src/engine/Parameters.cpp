#include "engine/Parameters.h"

#include "engine/Limits.h"

namespace corvan
{
namespace
{
const juce::Identifier parameterType { "PARAM" }, idProperty { "id" }, valueProperty { "value" };

/** The strips ask for their names on every beat, and making an identifier looks its text up in a shared pool. */
juce::Identifier trackNameProperty (int index)
{
    static const auto names = []
    {
        std::array<juce::Identifier, maxTracks> made;

        for (int track = 0; track < maxTracks; ++track)
            made[(std::size_t) track] = "TrackName_" + juce::String (track + 1);

        return made;
    }();

    if (juce::isPositiveAndBelow (index, maxTracks))
        return names[(std::size_t) index];

    return "TrackName_" + juce::String (index + 1);
}
} // namespace

Parameters::Parameters (juce::AudioProcessor& host, ChangeFlag& changeFlag)
    : parameterTree (host, nullptr, "PARAMETERS", list.createParameterLayout()),
      changes (changeFlag)
{
    flush();
    parameterTree.state.addListener (this);
}

Parameters::~Parameters()
{
    parameterTree.state.removeListener (this);
}

Parameter& Parameters::fader (int channel) const noexcept
{
    return channel < maxTracks ? track (channel).volume : auxReturn (channel - maxTracks);
}

juce::ValueTree Parameters::flush()
{
    list.announceChanges();
    auto copy = parameterTree.copyState();

    // The tree writes no value that a new state left at the default, and a reel must not depend on the defaults. An
    // entry that no parameter takes, as older versions kept, travels on with the 0 that its missing value read as.
    for (auto child : copy)
    {
        if (! child.hasType (parameterType) || child.hasProperty (valueProperty))
            continue;

        const auto* parameter = parameterTree.getParameter (child[idProperty].toString());
        const auto value = parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
        child.setProperty (valueProperty, value, nullptr);
    }

    return copy;
}

juce::String Parameters::getTrackName (int index) const
{
    return parameterTree.state[trackNameProperty (index)];
}

void Parameters::setTrackName (int index, const juce::String& name)
{
    parameterTree.state.setProperty (trackNameProperty (index), name, nullptr);
}

juce::AudioParameterFloatAttributes Parameters::shownAsPercent()
{
    const auto toText = [] (float value, int) { return juce::String (value * 100.0f, 1) + "%"; };
    const auto fromText = [] (const juce::String& text) { return text.removeCharacters ("%").getFloatValue() / 100; };

    return juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
        fromText);
}

std::vector<TrackParameters> Parameters::declareTracks()
{
    std::vector<TrackParameters> declared;

    for (int number = 1; number <= maxTracks; ++number)
        declared.push_back ({ list, juce::String (number) });

    return declared;
}
} // namespace corvan
