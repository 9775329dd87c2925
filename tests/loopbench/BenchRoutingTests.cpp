/*
 * Checks how a loop bench's sources and outputs are routed, against a whole test machine. Menu
 * item ids go in through setSourcesFromMenu and recordOntoTrack, and the results are read back
 * from primary.sources, the tracks' input sources, their mutes and the label texts. Mutes follow
 * the routing and are lifted when the routing object goes. Sources that should count from the
 * start are set before openRouting, because opening already acts on them.
 */
#include "loopbench/BenchDesk.h"
#include "loopbench/BenchRouting.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvan::test
{
namespace
{
struct RoutingDesk : BenchDesk
{
    RoutingDesk() { primary.sources = BenchSources {}; }

    BenchRouting& openRouting()
    {
        routing = std::make_unique<BenchRouting> (primary, machine.engine,
                                                  [] {
                                                      // Bits 0, 1 and 3 of the mask are on, so the menus
                                                      // offer Mic, Input 2 and Input 4 but no Input 3.
                                                      // Inputs without a name of their own are numbered
                                                      // from 1.
                                                      return DeviceInputs { { "Mic" }, 0b1011 };
                                                  });
        return *routing;
    }

    bool isMuted (int track) const { return machine.parameters.track (track).mute.isOn(); }
    int sourceOf (int track) const { return machine.engine.routing.tracks[(size_t) track].inputSource; }

    std::unique_ptr<BenchRouting> routing;
};

TEST_F (RoutingDesk, SourcesAreNamedForWhatTheyAre)
{
    auto& bench = openRouting();
    for (const auto slot : { 0, 1 })
        machine.engine.rack.createBuiltInInstrument (InstrumentType::monoSynth, slot);

    // The third slot is there, but empty.
    machine.engine.rack.instruments.instrumentSlots.push_back (std::make_shared<InstrumentPlugin>());

    // Tracks count from 720, so 722 is track index 2, shown as 3. Instruments take two codes a
    // slot from 100, left first: 103 is the right side of slot index 1. 104 falls in the empty
    // third slot and 401 is a bench output, so both are shown as raw numbers.
    for (const auto& [code, text] :
         { std::pair { -1, "(none)" }, std::pair { 700, "Master Bus" }, std::pair { 722, "Track 3" },
           std::pair { 0, "Mic" }, std::pair { 5, "Input 6" }, std::pair { 103, "Inst 2 R" },
           std::pair { 100, "Inst 1 L" }, std::pair { 104, "src 104" }, std::pair { 401, "src 401" } })
        EXPECT_EQ (bench.describeSource (code), text) << code;
}

std::vector<std::tuple<juce::String, int, bool>> itemsOf (const std::vector<RoutingMenuItem>& menu,
                                                          bool inPairs = false)
{
    std::vector<std::tuple<juce::String, int, bool>> items;

    for (const auto& item : menu)
        if (item.kind == RoutingMenuItem::Kind::item && item.inStereoPairs == inPairs)
            items.emplace_back (item.text, item.id, item.ticked);

    return items;
}

TEST_F (RoutingDesk, TheSourceMenusOfferWhatCanBeHeardAndTickWhatIs)
{
    using testing::ElementsAre, testing::FieldsAre;
    auto& rack = machine.engine.rack;
    rack.createBuiltInInstrument (InstrumentType::monoSynth, 0);
    rack.createBuiltInInstrument (InstrumentType::arpSeq, 1);
    rack.createBuiltInInstrument (InstrumentType::padSampler, 2);
    ASSERT_EQ (machine.engine.reel.getNumTracks(), 8);
    auto& bench = openRouting();
    primary.sources = BenchSources { 0, 1 };

    auto items = itemsOf (bench.sourceMenu (0));
    const auto& padName = rack.instruments.at (2)->name;
    // Master, three device inputs, one entry for the mono synth, three for the sampler (pair, L,
    // R), eight tracks and Disconnect: 17 in all. The arpSeq in the second slot adds nothing.
    ASSERT_EQ (items.size(), 1u + 3u + 1u + 3u + 8u + 1u);
    EXPECT_THAT (std::vector (items.begin(), items.begin() + 9),
                 ElementsAre (FieldsAre ("Master Bus (whole mix)", 700, false), FieldsAre ("Mic", 1, true),
                              FieldsAre ("Input 2", 2, false), FieldsAre ("Input 4", 4, false),
                              FieldsAre ("Inst 1 (" + rack.instruments.at (0)->name + ")", 100, false),
                              FieldsAre ("Inst 3 (Stereo L+R) - " + padName, 3002, false),
                              FieldsAre ("Inst 3 L (" + padName + ")", 104, false),
                              FieldsAre ("Inst 3 R (" + padName + ")", 105, false),
                              FieldsAre ("From Track 1", 720, false)));
    EXPECT_THAT (items.back(), FieldsAre ("Disconnect", 999, false));
    // Mic and Input 2 are the one neighbouring pair with both inputs on, since Input 3 is off. It
    // is ticked because both sides match the sources { 0, 1 }.
    EXPECT_THAT (itemsOf (bench.sourceMenu (0), true), ElementsAre (FieldsAre ("Mic + Input 2", 2000, true)));

    // The right input's menu, and a mono bench's, offer no pairs.
    primary.state.mono = true;
    EXPECT_TRUE (itemsOf (bench.sourceMenu (0), true).empty());
    EXPECT_THAT (itemsOf (bench.sourceMenu (1))[2], FieldsAre ("Input 2", 2, true));
    EXPECT_EQ (itemsOf (bench.sourceMenu (1)).size(), items.size() - 1);

    // A track with source 401 records the bench's output 1, and a track's item id is 100 plus its
    // index, hence 102. No track records output 7, so there Off has the tick.
    machine.engine.routing.tracks[2].inputSource = 401;
    EXPECT_THAT (itemsOf (bench.recordOntoTrackMenu (1)), testing::Contains (FieldsAre ("Track 3", 102, true)));
    EXPECT_THAT (itemsOf (bench.recordOntoTrackMenu (7))[0], FieldsAre ("Off (not recorded)", 999, true));
    EXPECT_EQ (bench.recordOntoTrackMenu (0).front().text, "Record loop LEFT onto...");
}

TEST_F (RoutingDesk, MenuChoicesSetTheSourcesAndTheLabelsFollow)
{
    auto& bench = openRouting();
    primary.state.mono = true;

    // A pair's id is 2000 plus its first input's code, so 2001 gives { 1, 2 }. A single input's id
    // is its code plus one, as item 1 below shows by setting source 0.
    bench.setSourcesFromMenu (0, 2001);
    EXPECT_EQ (primary.sources.get(), (BenchSources { 1, 2 }));
    EXPECT_FALSE (primary.state.mono);

    auto labels = bench.updateSourceLabels();
    EXPECT_EQ (labels.label, "L: Input 2   R: Input 3");
    EXPECT_EQ (labels.sourceKey, "L INPUT");
    EXPECT_EQ (labels.monoKey, "STEREO");
    EXPECT_TRUE (labels.rightKeyShown);

    bench.setSourcesFromMenu (1, BenchRouting::disconnectItem);
    EXPECT_EQ (primary.sources.get(), (BenchSources { 1, -1 }));
    EXPECT_EQ (bench.updateSourceLabels().label, "Input 2");

    bench.setSourcesFromMenu (1, 724);
    bench.setSourcesFromMenu (0, 1);
    EXPECT_EQ (primary.sources.get(), (BenchSources { 0, 724 }));

    // Slot index 2 starts at code 100 + 2 * 2 = 104, and its right side is 105.
    bench.setSourcesFromMenu (0, 3002);
    EXPECT_EQ (primary.sources.get(), (BenchSources { 104, 105 }));

    // The master chosen on the left fills the right side too, replacing 105. Item 0 is what a JUCE
    // menu returns when it is dismissed, so it must change nothing.
    bench.setSourcesFromMenu (0, 700);
    EXPECT_EQ (primary.sources.get().right, 700);
    bench.setSourcesFromMenu (0, 0);
    EXPECT_EQ (primary.sources.get().left, 700);

    primary.state.mono = true;
    labels = bench.updateSourceLabels();
    EXPECT_EQ (labels.label, "Master Bus");
    EXPECT_EQ (labels.rightKey, "R IN");
    EXPECT_FALSE (labels.rightKeyShown);
}

TEST_F (RoutingDesk, AnOutputMovesToTheTrackChosenAndThatTrackIsMuted)
{
    auto& bench = openRouting();
    // This is written straight into the engine after opening, so updateOutputLabels has to find it
    // by itself: 400 is the left output, and the same call mutes the track.
    machine.engine.routing.tracks[4].inputSource = 400;
    EXPECT_EQ (bench.updateOutputLabels(), "Master   L>T5");
    EXPECT_TRUE (isMuted (4));

    // The move clears the old track's source to -1 and takes the mute along, so track index 4 can
    // be heard again.
    bench.recordOntoTrack (0, 102);
    EXPECT_EQ (sourceOf (4), -1);
    EXPECT_EQ (sourceOf (2), 400);
    EXPECT_FALSE (isMuted (4));
    EXPECT_TRUE (isMuted (2));

    bench.recordOntoTrack (2, 100);
    primary.tapeMonitor = false;
    EXPECT_EQ (bench.updateOutputLabels(), "L>T3  M>T1");

    bench.setMuteOutputs (false);
    EXPECT_FALSE (isMuted (2));
    EXPECT_FALSE (isMuted (0));

    bench.recordOntoTrack (0, BenchRouting::notRecordedItem);
    bench.recordOntoTrack (2, BenchRouting::notRecordedItem);
    primary.tapeMonitor = true;
    EXPECT_EQ (bench.updateOutputLabels(), "Master   (not routed)");
}

TEST_F (RoutingDesk, AStereoChoiceReachesTheAudioThreadAsAPair)
{
    auto& bench = openRouting();
    const std::array pairs { BenchSources { 0, 1 }, BenchSources { 1, 2 } };
    std::atomic<bool> done { false };
    std::atomic<int> mixed { 0 };
    // Set before the thread starts, because a read of the default sources would match neither pair
    // and count as mixed.
    primary.sources = pairs[0];

    // Reads without pause while the main thread switches pairs. If left and right were stored one
    // after the other, a read in between could give { 1, 1 } or { 0, 2 }.
    std::thread audio (
        [&]
        {
            while (! done.load())
                if (const auto heard = primary.sources.get(); heard != pairs[0] && heard != pairs[1])
                    ++mixed;
        });

    for (int choice = 0; choice < 20000; ++choice)
        bench.setSourcesFromMenu (0, BenchRouting::firstStereoPairItem + choice % 2);

    done = true;
    audio.join();
    EXPECT_EQ (mixed.load(), 0);
}

TEST_F (RoutingDesk, TheTracksFeedingTheBenchAreMutedOnceAndUnmutedWhenItCloses)
{
    machine.engine.routing.tracks[6].inputSource = 401;
    // Both sides hear track index 2, yet getSourceMutes lists it once. Track index 6 records an
    // output, so it is muted too but is not in that list.
    primary.sources = BenchSources { 722, 722 };
    auto& bench = openRouting();

    EXPECT_EQ (bench.getSourceMutes(), std::vector<int> { 2 });
    EXPECT_TRUE (isMuted (2));
    EXPECT_TRUE (isMuted (6));

    // A muted track is silent on the mix.
    machine.putOnTape (2, sine (440.0, 1.0, rate));
    machine.makeTapeIdeal();
    EXPECT_LT (peakOf (channelOf (machine.playFrom (0.0, 0.5))), 0.001f);

    bench.setSourcesFromMenu (1, 724);
    EXPECT_EQ (bench.getSourceMutes(), (std::vector<int> { 2, 4 }));

    // A mute set by hand, not by the routing: closing lifts the bench's own mutes on 2, 4 and 6
    // and has to leave this one on.
    machine.parameters.track (5).mute.setOn (true);
    routing.reset();
    EXPECT_FALSE (isMuted (2));
    EXPECT_FALSE (isMuted (4));
    EXPECT_FALSE (isMuted (6));
    EXPECT_TRUE (isMuted (5));
    EXPECT_GT (peakOf (channelOf (machine.playFrom (0.0, 0.5))), 0.05f);
}
} // namespace
} // namespace corvan::test
