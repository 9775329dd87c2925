/*
 * Asks where a new device's audio should go and applies the answer. Each dialog fills a question
 * with pairs of text and action, and a shared function shows it, runs the chosen action and then
 * the continuation. The answer comes after the calling function has returned, so actions hold the
 * entry weakly and check that it is still in the rack.
 */
#include "hosting/RoutingDialogs.h"

#include "appearance/widgets/Alerts.h"
#include "engine/TrackNames.h"
#include "hosting/RackLookup.h"

namespace corvan
{
namespace
{
struct RouteQuestion
{
    juce::String title, message, label;

    /** The first entry of the list, which routes nothing. */
    juce::String noRoute;

    // The text shown and what choosing it does. Route n stands at place n + 1 of the list.
    std::vector<std::pair<juce::String, std::function<void()>>> routes;
};

void ask (const RouteQuestion& question, juce::Component& owner, std::function<void()> continuation)
{
    constexpr auto listName = "dest";
    juce::StringArray texts (question.noRoute);

    for (const auto& route : question.routes)
        texts.add (route.first);

    auto alert = showSafeMessageBox (question.title, question.message, juce::MessageBoxIconType::QuestionIcon);
    alert->addComboBox (listName, texts, question.label);
    alert->addConfirmAndCancel ("Route");

    // The list belongs to the alert, so it is reached through a pointer that turns null if it is
    // deleted first.
    const juce::Component::SafePointer list (alert->getComboBoxComponent (listName));

    // The routes are copied, because the question is a local of the caller and is gone by the time
    // of the answer.
    const auto onAnswer = [=, alive = juce::Component::SafePointer (&owner), routes = question.routes] (int answer)
    {
        if (alive == nullptr)
            return;

        // Place 0 is the entry that routes nothing, hence the step down by one: place 3 runs
        // routes[2].
        if (answer == 1 && list != nullptr && list->getSelectedItemIndex() > 0)
            routes[(std::size_t) list->getSelectedItemIndex() - 1].second();

        continuation();
    };

    showAlert (std::move (alert), onAnswer);
}

bool playsInStereo (const InstrumentPlugin& entry)
{
    using enum InstrumentType;
    // A hosted plug-in counts as stereo without being asked for its channels.
    return entry.instance != nullptr || entry.type == padSampler || entry.type == reedPiano || entry.type == tinePiano;
}

void applyInstrumentRouting (Engine& engine, const std::shared_ptr<InstrumentPlugin>& entry, int firstTrack,
                             int numChannels)
{
    // Also keeps indexIn below from giving a place past the end of the slots as the source.
    if (! isInRack (engine.rack, entry))
        return;

    // Channels go to neighbouring tracks: two channels from track 4 feed tracks 4 and 5. The
    // caller must make sure that the last of them exists.
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto track = firstTrack + channel;
        // The slot is looked up now, as the instrument may have moved since the dialog opened.
        const Source source { Source::Kind::instrument, indexIn (engine.rack.instruments.instrumentSlots, entry),
                              channel };

        engine.routing.tracks[(std::size_t) track].inputSource = source.toCode();
        engine.parameters.track (track).monitorTape.setOn (false);
    }

    engine.changes.markDirty();
}
} // namespace

void showRouteInstrumentDialog (Engine& engine, juce::Component& owner, const std::shared_ptr<InstrumentPlugin>& entry,
                                std::function<void()> continuation)
{
    RouteQuestion question { .title = "Route Instrument",
                             .message = "Where would you like to route the audio for this instrument?",
                             .label = "Destination:",
                             .noRoute = "Do Not Route (Manual)" };

    // Makes the action for one route. Track and channel count are copied into it, since the loop
    // below moves on.
    const auto routeTo = [&engine, weak = std::weak_ptr (entry)] (int track, int numChannels)
    { return [=, &engine] { applyInstrumentRouting (engine, weak.lock(), track, numChannels); }; };

    for (int track = 0; engine.reel.hasTrack (track); ++track)
    {
        const auto label = describeTrack (engine.parameters, track);
        question.routes.emplace_back (label + " (Mono)", routeTo (track, 1));

        // The last track has no neighbour and is offered in mono alone. With four tracks, a stereo
        // instrument gets four mono and three stereo routes.
        if (playsInStereo (*entry) && engine.reel.hasTrack (track + 1))
            question.routes.emplace_back (label + " & " + describeTrack (engine.parameters, track + 1) + " (Stereo)",
                                          routeTo (track, 2));
    }

    ask (question, owner, std::move (continuation));
}

void showRouteInsertDialog (Engine& engine, juce::Component& owner, const std::shared_ptr<InsertPlugin>& entry,
                            std::function<void()> continuation)
{
    RouteQuestion question { .title = "Route Insert",
                             .message = "Which track's input should this effect process?",
                             .label = "Input:",
                             .noRoute = "Unassigned (Route Later)" };

    for (int track = 0; engine.reel.hasTrack (track); ++track)
    {
        const auto applyInsertRouting = [&rack = engine.rack, weak = std::weak_ptr (entry), track]
        {
            // The lock gives null if the insert has been deleted, and the rack test also stops one
            // that was removed but still lives.
            if (const auto insert = weak.lock(); isInRack (rack, insert))
                rack.setInsertTarget (*insert, track);
        };

        question.routes.emplace_back (describeTrack (engine.parameters, track), applyInsertRouting);
    }

    ask (question, owner, std::move (continuation));
}
} // namespace corvan
