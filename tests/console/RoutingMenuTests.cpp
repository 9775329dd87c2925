/*
 * Checks the routing menu without opening it: the menu is built, an item is found by its text, and
 * its id is applied to the engine's routing. The menu is built again for each choice, so its items
 * and ticks reflect what the choice before it left behind. Results are read as source codes, as
 * bit maps of outputs, and as the label and colour derived from them.
 */
#include "console/Desk.h"
#include "console/strip/RoutingMenu.h"
#include "harness/FakePlugins.h"

namespace corvan::test
{
using testing::Contains, testing::HasSubstr, testing::IsSupersetOf, testing::Not;

class RoutingMenu : public Desk
{
protected:
    static constexpr int track = 1;

    juce::PopupMenu menu() const { return makeRoutingMenu (engine, track, device); }
    void choose (const juce::String& text) { applyRoutingChoice (engine, track, idOfItem (menu(), text)); }

    // Loading ends in a callback that writes to a local variable, so the helper runs messages
    // until that has happened.
    void loadHosted (const FakePluginSpec& spec)
    {
        auto loaded = false;
        engine.rack.loadPluginAsync (installFakePlugin (spec), {}, [&] (auto) { loaded = true; });
        ASSERT_TRUE (runMessagesUntil ([&] { return loaded; }));
    }

    // 30 inputs are on but only two have names, and of four outputs three do. The others are
    // offered by number, such as Input 24 and Out 4.
    std::optional<DeviceSockets> device { { { juce::BigInteger (0x3fffffff), { "Mic", "Line" } },
                                            { juce::BigInteger (0b1111), { "Main L", "Main R", "Phones" } } } };
    Routing::Track& route = engine.routing.tracks[track];
};

TEST_F (RoutingMenu, ConnectsTheChosenSourceAndMarksTheReelChanged)
{
    addFakeFormat (engine.rack.host.formatManager);
    engine.rack.createBuiltInInstrument (InstrumentType::arpSeq)->name = "Arp";
    engine.rack.createBuiltInInstrument (InstrumentType::monoSynth)->name = "Bass";
    loadHosted ({ .name = "Pair", .numInputs = 0 });
    loadHosted ({ .name = "Kit", .numInputs = 0, .numOutputs = 32 });
    parameters.setTrackName (2, "Vox");

    const auto items = itemsOf (menu());
    // The last item before the tracks is the last output offered for Kit: number 24, although the
    // plugin has 32.
    const auto kitOutput24 = *std::prev (std::ranges::find (items, "From Track 1"));

    // Instruments take two codes each from 100 on, one per side, so Inst 3 R is 100 + 2 * 2 + 1 =
    // 105. The aux returns do the same from 300, which makes the right side of Aux 2 303.
    const std::tuple<std::string, int, const char*> cases[] = {
        { "Mic", 0, "IN 1" },
        { "Input 24", 23, "IN 24" },
        { "Inst 2 (Bass)", 102, "VST 2" },
        { "Inst 3 R (Pair)", 105, "VST 3" },
        { kitOutput24, 595, "V4.24" },
        { "From Track 3 (Vox)", 202, "TRK 3" },
        { "From Aux 2 (Right)", 303, "AX2 R" },
        { "Tape Bench (L)", 400, "BENCH L" },
        { "Tape Bench (Mono)", 402, "BENCH" },
        { "Disconnect (Mute)", -1, "OFF" },
    };

    for (const auto& [text, code, label] : cases)
    {
        // Cleared each time, so that every choice has to mark the change itself.
        engine.changes.clear();
        choose (text);

        EXPECT_EQ (route.inputSource, code) << text;
        EXPECT_EQ (routingLabel (code), label);
        EXPECT_THAT (itemsOf (menu()), Contains (text + " *"));
        EXPECT_TRUE (engine.changes.isDirty());
    }

    for (const auto* absent : { "Input 25", "Arp", "From Track 2" })
        EXPECT_THAT (items, Not (Contains (HasSubstr (absent))));

    // 103 is the right side of Inst 2, which the menu offers as a single item, so that item takes
    // the tick.
    route.inputSource = 103;
    EXPECT_THAT (itemsOf (menu()), Contains ("Inst 2 (Bass) *"));
}

TEST_F (RoutingMenu, LabelsSourcesThatItDoesNotOffer)
{
    for (const auto code : { 403, 410, 491 })
        EXPECT_EQ (routingLabel (code), "BENCH");

    // Some of these lie just past a range in use: 24 follows the last input, 23, and 304 follows
    // the right side of Aux 2.
    for (const auto code : { -7, 24, 150, 304, 692, 720 })
        EXPECT_EQ (routingLabel (code), "OFF");
}

TEST_F (RoutingMenu, SaysWhenTheDeviceHasNothingToOffer)
{
    // The two outputs are the main pair, so no extra ones remain to be offered.
    device = DeviceSockets { .outputs = { juce::BigInteger (0b11) } };
    EXPECT_THAT (itemsOf (menu()), IsSupersetOf ({ "(No Inputs Enabled)", "(No extra outputs enabled)" }));

    device.reset();
    EXPECT_THAT (itemsOf (menu()), Not (Contains (HasSubstr ("(No "))));
}

TEST_F (RoutingMenu, SwitchesTheMainMixAsAPair)
{
    route.inputSource = Source::noneCode;
    // Starts with half of the pair on. The first choice has to complete it, and only the second
    // switches both off.
    route.outMap = 0b01;

    choose ("Main Mix (L/R)");
    EXPECT_EQ (route.outMap, 0b11u);
    EXPECT_EQ (routingLabelColour (engine.routing, track), juce::Colours::white);

    choose ("Main Mix (L/R)");
    EXPECT_EQ (route.outMap, 0u);
    EXPECT_EQ (routingLabelColour (engine.routing, track), juce::Colours::grey);

    choose ("Mic");
    EXPECT_EQ (routingLabelColour (engine.routing, track), juce::Colours::orange);
}

// The main pair is on from the start, so Phones, which is bit 2, turns 0b0011 into 0b0111.
TEST_F (RoutingMenu, TakesOnlyDirectOutputsBeforeTheFader)
{
    choose ("Phones");
    EXPECT_EQ (route.outMap, 0b0111u);
    EXPECT_EQ (route.preMap, 0u);
    EXPECT_EQ (routingLabelColour (engine.routing, track), juce::Colours::orange);

    choose ("Direct Outs Pre-Fader");
    choose ("Out 4");
    EXPECT_EQ (route.outMap, 0b1111u);
    // Bits 2 to 24 are set: the switch covers direct outputs whether they are in use or not, and
    // leaves the main pair, bits 0 and 1, after the fader.
    EXPECT_EQ (route.preMap, 0x1fffffcu);

    choose ("Direct Outs Pre-Fader");
    choose ("Phones");
    EXPECT_EQ (route.outMap, 0b1011u);
    EXPECT_EQ (route.preMap, 0u);
}
} // namespace corvan::test
