/*
 * Runs inserts in place on their tracks' channels or on the mix bus, and one effect per aux return
 * on that return's bus. An effect that is processed raises runCount, while one whose rest() has
 * let the block pass does not. Before a built-in return effect runs or rests, its controls are set
 * from the reel's parameters, by way of values cached under a parameter revision. The lists are
 * walked in order, so inserts that share a channel or the mix bus work in series.
 */
#include "engine/rack/EffectRack.h"

#include "engine/Silence.h"

namespace corvan
{
namespace
{
bool isChannelSilent (const juce::AudioBuffer<float>& audio, int channel, int numSamples) noexcept
{
    return isSilent ({ audio.getReadPointer (channel), (std::size_t) numSamples });
}

// Aux returns hand on the block's MIDI here, and master inserts pass null.
void runOnBus (InsertPlugin& insert, juce::AudioBuffer<float>& bus, const Block& block,
               const juce::MidiBuffer* midiIn) noexcept
{
    insert.processStereo (bus.getWritePointer (0), bus.getWritePointer (1), block.numSamples, block.time.tempoBpm,
                          midiIn);
}
} // namespace

// The hosted entry is tried first, so the built-in one plays for as long as the hosted one is
// absent or not loaded. Bypass is not looked at, unlike for the inserts, which go by isActive().
InsertPlugin* AuxSlot::getRunning() const noexcept
{
    for (auto* entry : { hosted.get(), builtIn.get() })
        if (entry != nullptr && entry->isLoaded())
            return entry;

    return nullptr;
}

EffectSlots EffectSlots::makeDefault()
{
    EffectSlots slots;
    slots.auxSlots[0].builtIn = std::make_shared<InsertPlugin> (EffectType::reverb);
    slots.auxSlots[1].builtIn = std::make_shared<InsertPlugin> (EffectType::tapeEcho);
    return slots;
}

InsertList* EffectSlots::listOf (SlotKind kind) noexcept
{
    switch (kind)
    {
        case SlotKind::inputInsert: return &inputInserts;
        case SlotKind::trackInsert: return &trackInserts;
        case SlotKind::masterInsert: return &masterInserts;
        default: return nullptr;
    }
}

// Track inserts of all tracks share one list, so only those naming this track are counted: four on
// track 2 fill that track and leave track 3 open. Input inserts are counted together, twelve over
// all tracks, and `track` plays no part for them.
bool EffectSlots::hasRoom (SlotKind kind, int track) const noexcept
{
    const auto isOnTrack = [track] (const auto& insert) { return insert->targetTrack == track; };

    switch (kind)
    {
        case SlotKind::inputInsert: return std::ssize (inputInserts) < maxInputInserts;
        case SlotKind::trackInsert: return std::ranges::count_if (trackInserts, isOnTrack) < maxInsertsPerBus;
        case SlotKind::masterInsert: return std::ssize (masterInserts) < maxInsertsPerBus;
        default: return false;
    }
}

InsertList EffectSlots::getAllEntries() const
{
    InsertList entries;

    for (const auto* list : { &inputInserts, &trackInserts, &masterInserts })
        entries.insert (entries.end(), list->begin(), list->end());

    for (const auto& slot : auxSlots)
        entries.insert (entries.end(), { slot.hosted, slot.builtIn });

    // An aux slot may lack either of its entries, and setRenderingOffline() uses each pointer
    // unchecked.
    std::erase (entries, nullptr);
    return entries;
}

EffectRack::EffectRack (const Parameters& parametersToFollow)
    : EffectSlots (makeDefault()),
      parameters (parametersToFollow)
{
}

void EffectRack::runOnTracks (const InsertList& inserts, juce::AudioBuffer<float>& tracks, int numTracks,
                              const Block& block) noexcept
{
    for (const auto& insert : inserts)
    {
        const int track = insert->targetTrack;

        // An insert without a track holds -1 and is passed over here, as is one whose track lies
        // at or beyond numTracks. The test must come before the channel is read.
        if (! insert->isActive() || ! juce::isPositiveAndBelow (track, numTracks))
            continue;

        // The channel is looked at anew for each insert, since an earlier one on the same track
        // may just have put its tail there. rest() is called only over silence and takes the place
        // of processMono(), so an insert gets one or the other in a block, not both.
        if (mayRest && isChannelSilent (tracks, track, block.numSamples)
            && insert->rest (block.numSamples, block.time.tempoBpm))
            continue;

        ++runCount;
        insert->processMono (tracks.getWritePointer (track), block.numSamples, block.time.tempoBpm);
    }
}

void EffectRack::runInputInserts (Block& block, int numTracks) noexcept
{
    runOnTracks (inputInserts, block.buses.trackInputs, numTracks, block);
}

void EffectRack::runTrackInserts (Block& block, int numTracks) noexcept
{
    runOnTracks (trackInserts, block.buses.trackOutputs, numTracks, block);
}

void EffectRack::runAuxEffect (Block& block, int aux) noexcept
{
    if (auto* entry = auxSlots[(std::size_t) aux].getRunning())
    {
        ++runCount;
        followReturnParameters (*entry);
        runOnBus (*entry, block.buses.auxReturns[(std::size_t) aux], block, &block.midiIn);
    }
}

bool EffectRack::restAuxEffect (Block& block, int aux) noexcept
{
    auto* entry = auxSlots[(std::size_t) aux].getRunning();

    if (entry == nullptr)
        return true;

    // The controls go on following while the effect rests, so that it does not wake with settings
    // from before the silence.
    followReturnParameters (*entry);
    return entry->rest (block.numSamples, block.time.tempoBpm);
}

void EffectRack::runMasterInserts (Block& block) noexcept
{
    const auto silent = mayRest && isChannelSilent (block.buses.mix, 0, block.numSamples)
                        && isChannelSilent (block.buses.mix, 1, block.numSamples);

    for (const auto& insert : masterInserts)
    {
        if (insert->isActive() && ! (silent && insert->rest (block.numSamples, block.time.tempoBpm)))
        {
            ++runCount;
            runOnBus (*insert, block.buses.mix, block, nullptr);
        }
    }
}

// The conditions match those of the run calls: active inserts on tracks in use, and whichever
// entry each return is running. An insert that is bypassed stands still here, as it does while
// blocks are run.
void EffectRack::coast (int numSamples, int numTracks) noexcept
{
    for (const auto* list : { &inputInserts, &trackInserts })
        for (const auto& insert : *list)
            if (insert->isActive() && juce::isPositiveAndBelow (insert->targetTrack, numTracks))
                insert->coast (numSamples);

    for (const auto& insert : masterInserts)
        if (insert->isActive())
            insert->coast (numSamples);

    for (const auto& slot : auxSlots)
        if (auto* entry = slot.getRunning())
            entry->coast (numSamples);
}

/** The controls are set every block, as a preset may have been read into them meanwhile. */
void EffectRack::followReturnParameters (InsertPlugin& entry) noexcept
{
    if (entry.effect == nullptr)
        return;

    const auto controls = returnControlsOf (entry.effect->settings);

    // The revision is taken before the values, so if it moves while they are being read, the
    // stored one no longer matches and the next block reads them again. One cache serves both
    // returns, because the values come from the same parameters whichever effect asks.
    if (const auto revision = parameters.getRevision(); revision != returnValuesRevision)
    {
        for (std::size_t i = 0; i < controls.size(); ++i)
            returnValues[i] = controls[i].parameter.get();

        returnValuesRevision = revision;
    }

    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i].control.set (returnValues[i]);
}

void EffectRack::setRenderingOffline (bool offline)
{
    // This reaches a built-in return effect even while a hosted one runs in its place, so its tail
    // is dropped as well.
    for (const auto& entry : getAllEntries())
    {
        if (entry->instance != nullptr)
            entry->instance->setNonRealtime (offline);

        if (entry->effect != nullptr)
            entry->effect->reset();
    }
}

bool EffectRack::isAuxReturnAudible (int aux, int numTracks) const noexcept
{
    // This is -80 dB, as 20 * log10 (0.0001) = -80. A gain of exactly this much still counts as
    // closed, for the return and for the sends.
    constexpr auto inaudibleGain = 0.0001f;

    if (auxSlots[(std::size_t) aux].getRunning() == nullptr || parameters.auxMute (aux).isOn()
        || parameters.auxReturn (aux).get() <= inaudibleGain)
        return false;

    for (int track = 0; track < numTracks; ++track)
        if (parameters.track (track).send (aux).get() > inaudibleGain)
            return true;

    return false;
}

// Inserts on tracks and master count as soon as they are active, whereas a return must also be
// open and fed. Input inserts are not asked.
bool EffectRack::isAnyEffectActive (int numTracks) const noexcept
{
    return std::ranges::any_of (trackInserts, &InsertPlugin::isActive)
           || std::ranges::any_of (masterInserts, &InsertPlugin::isActive) || isAuxReturnAudible (0, numTracks)
           || isAuxReturnAudible (1, numTracks);
}

std::array<EffectRack::ReturnControl, EffectRack::numReturnControls>
EffectRack::returnControlsOf (EffectSettings& settings) const noexcept
{
    // The position of a row is also its index in returnValues, so the order here must not depend
    // on the effect. The rows hold references, so `settings` must outlive the array.
    return { { { settings.revType, parameters.reverbType },
               { settings.revDecay, parameters.reverbDecay },
               { settings.revDamp, parameters.reverbDamping },
               { settings.revMix, parameters.reverbMix },
               { settings.revPan, parameters.reverbPan },
               { settings.echoTime, parameters.echoTimeMs },
               { settings.echoFb, parameters.echoFeedback },
               { settings.echoAge, parameters.echoAge },
               { settings.echoMix, parameters.echoMix },
               { settings.echoPan, parameters.echoPan },
               { settings.echoSync, parameters.echoSync },
               { settings.echoDrive, parameters.echoDriveDb } } };
}
} // namespace corvan
