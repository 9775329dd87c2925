/*
 * Works the windows of built-in effects inside a whole machine and compares what their widgets
 * show with what the effects hold. Most tests put an effect into the master's first insert, open
 * its window, move a widget as a user would and read the effect's settings back; the aux test uses
 * an effect that the rack already has. Edits made in a window are read back directly, while a
 * change that comes from outside is waited for as the message loop runs.
 */
#include "editors/effects/ControlCell.h"
#include "editors/effects/EqualizerDisplay.h"
#include "editors/effects/InternalEffectWindow.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

struct EffectWindows : testing::Test, Machine
{
    // This body runs before the base destructors, so the windows go while the machine they look at
    // still exists.
    ~EffectWindows() override { closeAllToolWindows(); }

    std::shared_ptr<InsertPlugin> addToMaster (EffectType type)
    {
        // Without this, effects from earlier passes of a loop would stay in the rack beside the
        // new one.
        engine.rack.removeInsert (SlotKind::masterInsert, 0);
        return engine.rack.addBuiltInInsert (type, { SlotKind::masterInsert });
    }

    /** Works the cell as the user would, to a value other than the one it shows, and returns that value. */
    static float turn (ControlCell& cell)
    {
        // The cell's first child is taken to be its widget, so a cell must add that one before any
        // other child.
        auto& widget = *cell.getChildComponent (0);

        if (auto* list = dynamic_cast<juce::ComboBox*> (&widget))
        {
            // Wraps at the end: with three items, index 2 goes to 0. A list needs two items or
            // more for its value to change.
            list->setSelectedItemIndex ((list->getSelectedItemIndex() + 1) % list->getNumItems(),
                                        juce::sendNotificationSync);
            return (float) list->getSelectedItemIndex();
        }

        if (auto* key = dynamic_cast<juce::Button*> (&widget))
        {
            // Read before the click, so the returned value is a prediction and not what the key
            // shows afterwards. triggerClick only posts the click, hence the pending messages.
            const auto wasOn = key->getToggleState();
            key->triggerClick();
            runPendingMessages();
            return wasOn ? 0.0f : 1.0f;
        }

        auto& knob = dynamic_cast<juce::Slider&> (widget);
        // The value is read back below, as the slider may snap it to its interval.
        knob.setValue (knob.proportionOfLengthToValue (0.83), juce::sendNotificationSync);
        return (float) knob.getValue();
    }
};

TEST_F (EffectWindows, EveryControlReachesItsEffectAndMarksTheReelChanged)
{
    for (int type = 1; type <= 10; ++type)
    {
        const auto entry = addToMaster ((EffectType) type);
        const auto cells = descendantsOf<ControlCell> (*InternalEffectWindow::show (processor, entry));
        const auto controls = entry->effect->getControls();
        // Cells and controls are paired by index, so this stops the test before the loop could
        // read past the shorter list.
        ASSERT_EQ (cells.size(), controls.size());

        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            engine.changes.clear();
            // Declarators are initialised from left to right, so before is read ahead of the turn.
            const auto before = controls[i]->get(), after = turn (*cells[i]);

            EXPECT_NE (after, before) << type << controls[i]->spec.caption;
            EXPECT_FLOAT_EQ (controls[i]->get(), after) << type << controls[i]->spec.caption;
            EXPECT_EQ (engine.changes.isDirty(), controls[i]->spec.caption != "MUTE");
        }
    }
}

TEST_F (EffectWindows, AnAuxReturnsPanelEditsAndFollowsTheReelsParameters)
{
    const auto& echo = engine.rack.effects.auxSlots[1].builtIn;
    auto& time = controlNamed<ControlCell> (*InternalEffectWindow::show (processor, echo), "TIME");

    const auto ms = turn (time);
    run (0.01);
    EXPECT_NEAR (parameters.echoTimeMs.get(), ms, 0.01f);
    EXPECT_NEAR (echo->effect->settings.echoTime.get(), ms, 0.01f);

    // The other direction: the parameter is set and the knob has to catch up.
    parameters.echoTimeMs.set (125.0f);
    EXPECT_TRUE (
        runMessagesUntil ([&] { return std::abs (descendantsOf<juce::Slider> (time)[0]->getValue() - 125.0) < 0.01; }));
}

TEST_F (EffectWindows, DraggingAHandleOfTheEqualizerMovesItsBand)
{
    const auto entry = addToMaster (EffectType::equalizer);
    auto& display = *descendantsOf<EqualizerDisplay> (*InternalEffectWindow::show (processor, entry)).at (0);
    auto& bands = entry->effect->settings.eqBands;

    // Grabs band 1 and drops it at band 2's x, 50 pixels above the top edge: it takes that place's
    // 1000 Hz, its gain stops at 18, and band 2 stays put.
    display.mouseDown (mouseEventOn (display, display.handleOf (bands[1]), {}));
    display.mouseDrag (mouseEventOn (display, display.handleOf (bands[2]).withY (-50.0f), {}));

    EXPECT_NEAR (bands[1].eqFreq.get(), 1000.0f, 1.0f);
    EXPECT_EQ (bands[1].eqGain.getStored(), 18.0f);
    EXPECT_EQ (bands[2].eqGain.get(), 0.0f);
}

TEST_F (EffectWindows, OpenOnceAndCloseWithTheirEffect)
{
    const auto entry = addToMaster (EffectType::tuner);
    // A SafePointer turns null once its component is deleted, so the last check fails for a window
    // that is merely hidden.
    const juce::Component::SafePointer<juce::Component> window (InternalEffectWindow::show (processor, entry));
    EXPECT_EQ (InternalEffectWindow::show (processor, entry), window.getComponent());

    engine.rack.removeInsert (SlotKind::masterInsert, 0);
    EXPECT_EQ (window.getComponent(), nullptr);
}
} // namespace
} // namespace corvan
