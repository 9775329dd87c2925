#include "engine/EngineState.h"

#include "engine/automation/AutomationXml.h"

namespace corvan
{
namespace
{
constexpr auto automationTag = "AUTOMATION";
constexpr auto parameterTag = "PARAM";

/** Reels without it were mixed before there was a Unity Gain mode. */
constexpr auto mixBusSchema = "mixBusSchema";

/** The rack and the automation live in their own structures, so the tree keeps no copy of them. */
juce::ValueTree parameterTreeOf (const juce::XmlElement& root)
{
    juce::ValueTree tree (root.getTagName());

    for (int i = 0; i < root.getNumAttributes(); ++i)
        tree.setProperty (root.getAttributeName (i), root.getAttributeValue (i), nullptr);

    for (const auto* element : root.getChildWithTagNameIterator (parameterTag))
    {
        auto child = juce::ValueTree::fromXml (*element);

        // Without a value, the parameter takes its default.
        if (! std::isfinite ((float) element->getDoubleAttribute ("value")))
            child.removeProperty ("value", nullptr);

        tree.appendChild (child, nullptr);
    }

    return tree;
}
} // namespace

std::unique_ptr<juce::XmlElement> writeParameterState (Engine& engine)
{
    engine.edits.segments.storeCollageSegments();

    auto root = engine.parameters.flush().createXml();
    root->setAttribute (mixBusSchema, 1);
    return root;
}

void readParameterState (Engine& engine, const juce::XmlElement& root)
{
    auto& parameters = engine.parameters;

    // The tree skips a value that it believes to be in force already.
    parameters.flush();
    parameters.parameterTree.replaceState (parameterTreeOf (root));

    if (root.getIntAttribute (mixBusSchema) == 0)
        parameters.mixBusMode.setOn (true);

    engine.edits.segments.restoreCollageSegments();
    engine.edits.history.clearUndoHistory();
    engine.deck.rememberScrubPosition();
    engine.metronome.readState();
}

std::unique_ptr<juce::XmlElement> writeEngineState (Engine& engine)
{
    auto root = writeParameterState (engine);
    root->addChildElement (engine.rackState.writeRackState().release());
    root->addChildElement (writeAutomation (engine.automation, engine.reel.getNumTracks()).release());
    return root;
}

void readEngineState (Engine& engine, const juce::XmlElement& root)
{
    const ScopedTapeAccess access (engine.locks);

    if (root.hasTagName (engine.parameters.parameterTree.state.getType()))
    {
        readParameterState (engine, root);
        engine.settings.applyAfterStateRestore();
        engine.metronome.renderClickTrack();
    }

    if (const auto* rack = root.getChildByName (RackState::tagName))
        engine.rackState.readRackState (*rack);

    if (const auto* automation = root.getChildByName (automationTag))
        mergeAutomation (engine.automation, *automation);
}
} // namespace corvan
