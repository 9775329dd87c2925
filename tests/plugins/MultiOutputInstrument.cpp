/*
 * Offers a host one class through GetPluginFactory: the factory creates an Instrument, and that
 * single object answers as component, audio processor and edit controller. Notes reach it as
 * events in process, which keeps a count of held notes and writes a constant level to each output
 * bus while the count is above zero. The bus methods describe one fixed layout and refuse any
 * other. The instrument lives by its reference count, which queryInterface raises and release
 * lowers until the object deletes itself.
 */
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstevents.h>

#include <atomic>
#include <cstring>

// A VST3 instrument with three stereo outputs and no editor. While a note is held, output n carries the level
// 0.1 × (n + 1) on both channels, so that a test can tell the outputs apart; otherwise it is silent.

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
constexpr int32 numOutputs = 3;
constexpr auto pluginName = "Three Outputs";
// describe writes these bytes into the class information and createInstance compares against them,
// so the id a host reads from the factory is the one it has to pass back.
constexpr TUID classId = INLINE_UID (0x51565a54, 0x68726565, 0x4f757470, 0x75747321);

// Widens a plain char string to 16-bit units one by one, which is right for ASCII names. A
// String128 holds 128 units, so copying stops after 127 and the terminator still fits at index
// 127.
void copyName (String128 target, const char* name)
{
    int i = 0;

    for (; name[i] != 0 && i < 127; ++i)
        target[i] = (char16) name[i];

    target[i] = 0;
}

// Takes the reference that a successful query owes its caller, then stores the pointer. Since the
// result is untyped, the static type of the argument decides which base's address is handed out,
// so the instrument casts itself to the wanted interface first.
template <typename Object>
tresult answer (Object* object, void** result)
{
    object->addRef();
    *result = object;
    return kResultOk;
}

class Instrument final : public IComponent, public IAudioProcessor, public IEditController
{
public:
    tresult PLUGIN_API queryInterface (const TUID iid, void** result) override
    {
        using FUnknownPrivate::iidEqual;

        // FUnknown and IPluginBase can be reached through more than one base, so a direct cast to
        // them would be ambiguous. Both are answered with the IComponent base, which also gives a
        // host the same FUnknown address each time it asks.
        if (iidEqual (iid, FUnknown_iid) || iidEqual (iid, IPluginBase_iid) || iidEqual (iid, IComponent_iid))
            return answer (static_cast<IComponent*> (this), result);

        if (iidEqual (iid, IAudioProcessor_iid))
            return answer (static_cast<IAudioProcessor*> (this), result);

        if (iidEqual (iid, IEditController_iid))
            return answer (static_cast<IEditController*> (this), result);

        *result = nullptr;
        // A refused query leaves a null result and takes no reference, so the caller has nothing
        // to release.
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++references; }

    uint32 PLUGIN_API release() override
    {
        // The new count is kept in a local variable because no member may be read once the object
        // has deleted itself.
        const auto left = --references;

        if (left == 0)
            delete this;

        return left;
    }

    tresult PLUGIN_API initialize (FUnknown*) override { return kResultOk; }
    tresult PLUGIN_API terminate() override { return kResultOk; }

    // There is no separate controller class to name: the edit controller is this same object,
    // found through queryInterface.
    tresult PLUGIN_API getControllerClassId (TUID) override { return kResultFalse; }
    tresult PLUGIN_API setIoMode (IoMode) override { return kResultOk; }

    int32 PLUGIN_API getBusCount (MediaType type, BusDirection direction) override
    {
        // Audio has three outputs and no input. Any other media type is treated as events, with
        // one input and no output.
        if (type == kAudio)
            return direction == kOutput ? numOutputs : 0;

        return direction == kInput ? 1 : 0;
    }

    tresult PLUGIN_API getBusInfo (MediaType type, BusDirection direction, int32 index, BusInfo& bus) override
    {
        // Going through getBusCount also refuses a direction that has no buses: for audio inputs
        // the count is 0, so even index 0 is out of range.
        if (index < 0 || index >= getBusCount (type, direction))
            return kInvalidArgument;

        bus = {};
        bus.mediaType = type;
        bus.direction = direction;
        // An audio bus is stereo; the event bus offers the 16 channels of MIDI.
        bus.channelCount = type == kAudio ? 2 : 16;
        copyName (bus.name, type == kEvent ? "Notes" : index == 0 ? "Main" : index == 1 ? "Out 2" : "Out 3");
        // Only the first bus of a kind is the main one. Audio outputs 1 and 2 are auxiliary, while
        // the single event bus has index 0 and so counts as main.
        bus.busType = index == 0 ? kMain : kAux;
        bus.flags = BusInfo::kDefaultActive;
        return kResultOk;
    }

    tresult PLUGIN_API getRoutingInfo (RoutingInfo&, RoutingInfo&) override { return kNotImplemented; }
    tresult PLUGIN_API activateBus (MediaType, BusDirection, int32, TBool) override { return kResultOk; }
    tresult PLUGIN_API setActive (TBool) override { return kResultOk; }
    tresult PLUGIN_API setState (IBStream*) override { return kResultOk; }
    tresult PLUGIN_API getState (IBStream*) override { return kResultOk; }

    // Accepts exactly the layout that getBusInfo describes and changes nothing in either case. Two
    // stereo outputs are refused, and so are three of which one is mono.
    tresult PLUGIN_API setBusArrangements (SpeakerArrangement*, int32 numIns, SpeakerArrangement* outs,
                                           int32 numOuts) override
    {
        if (numIns != 0 || numOuts != numOutputs)
            return kResultFalse;

        for (int32 i = 0; i < numOuts; ++i)
            if (outs[i] != SpeakerArr::kStereo)
                return kResultFalse;

        return kResultTrue;
    }

    tresult PLUGIN_API getBusArrangement (BusDirection direction, int32 index, SpeakerArrangement& arrangement) override
    {
        if (direction != kOutput || index < 0 || index >= numOutputs)
            return kInvalidArgument;

        arrangement = SpeakerArr::kStereo;
        return kResultOk;
    }

    tresult PLUGIN_API canProcessSampleSize (int32 size) override
    {
        // process writes through channelBuffers32 alone, so 64-bit samples have to be turned down
        // here.
        return size == kSample32 ? kResultTrue : kResultFalse;
    }

    uint32 PLUGIN_API getLatencySamples() override { return 0; }
    tresult PLUGIN_API setupProcessing (ProcessSetup&) override { return kResultOk; }
    tresult PLUGIN_API setProcessing (TBool) override { return kResultOk; }
    // The output drops to zero on the very sample at which the last note ends, so nothing rings
    // on.
    uint32 PLUGIN_API getTailSamples() override { return kNoTail; }

    // Goes through the block sample by sample and applies the events that are due before it writes
    // a sample. With a note-on at offset 100, samples 0 to 99 stay at zero and sample 100 is the
    // first to carry 0.1, 0.2 and 0.3 on the three buses.
    tresult PLUGIN_API process (ProcessData& data) override
    {
        // A block may come without an event list. It then counts as having no events, and a note
        // held from before sounds on.
        const auto numEvents = data.inputEvents != nullptr ? data.inputEvents->getEventCount() : 0;
        int32 nextEvent = 0;

        for (int32 sample = 0; sample < data.numSamples; ++sample)
        {
            // nextEvent is declared outside the sample loop, so an event that has been applied is
            // not applied again. One that lies later than this sample ends the search and is
            // looked at again for the next sample, which relies on the events being sorted by
            // offset.
            for (Event event {}; nextEvent < numEvents; ++nextEvent)
            {
                if (data.inputEvents->getEvent (nextEvent, event) != kResultOk || event.sampleOffset > sample)
                    break;

                // A note-on with velocity zero counts as a note-off, as MIDI has it. The count
                // stops at zero, so a stray note-off cannot swallow the note that follows it.
                if (event.type == Event::kNoteOnEvent && event.noteOn.velocity > 0.0f)
                    ++notesHeld;
                else if (event.type == Event::kNoteOffEvent || event.type == Event::kNoteOnEvent)
                    notesHeld = notesHeld > 0 ? notesHeld - 1 : 0;
            }

            // The loops follow the bus and channel counts in the host's data, not numOutputs, so
            // no buffer is touched that the host did not pass.
            for (int32 bus = 0; bus < data.numOutputs; ++bus)
                for (int32 channel = 0; channel < data.outputs[bus].numChannels; ++channel)
                    data.outputs[bus].channelBuffers32[channel][sample] =
                        notesHeld > 0 ? 0.1f * (float) (bus + 1) : 0.0f;
        }

        for (int32 bus = 0; bus < data.numOutputs; ++bus)
            data.outputs[bus].silenceFlags = notesHeld > 0 ? 0 : ~uint64 {};

        return kResultOk;
    }

    tresult PLUGIN_API setComponentState (IBStream*) override { return kResultOk; }
    // With a count of zero there is no valid index or id, so the queries below are refused and the
    // two conversions return the value unchanged.
    int32 PLUGIN_API getParameterCount() override { return 0; }
    tresult PLUGIN_API getParameterInfo (int32, ParameterInfo&) override { return kInvalidArgument; }
    tresult PLUGIN_API getParamStringByValue (ParamID, ParamValue, String128) override { return kInvalidArgument; }
    tresult PLUGIN_API getParamValueByString (ParamID, TChar*, ParamValue&) override { return kInvalidArgument; }
    ParamValue PLUGIN_API normalizedParamToPlain (ParamID, ParamValue value) override { return value; }
    ParamValue PLUGIN_API plainParamToNormalized (ParamID, ParamValue value) override { return value; }
    ParamValue PLUGIN_API getParamNormalized (ParamID) override { return 0.0; }
    tresult PLUGIN_API setParamNormalized (ParamID, ParamValue) override { return kInvalidArgument; }
    tresult PLUGIN_API setComponentHandler (IComponentHandler*) override { return kResultOk; }
    IPlugView* PLUGIN_API createView (FIDString) override { return nullptr; }

private:
    // The creator owns the first reference and has to release it, as createInstance does.
    std::atomic<uint32> references { 1 };
    // Kept between blocks, so a note sounds until its note-off arrives in a later one. Being a
    // count, it keeps the sound going when one of two held keys is let go.
    int notesHeld = 0;
};

/** The fields that both kinds of class information share. */
template <typename ClassInfo>
void describe (ClassInfo& info)
{
    // Clearing first leaves every field that is not set here, or by the caller afterwards, at zero
    // or empty.
    info = {};
    std::memcpy (info.cid, classId, sizeof (TUID));
    info.cardinality = PClassInfo::kManyInstances;
    std::strcpy (info.category, kVstAudioEffectClass);
    std::strcpy (info.name, pluginName);
}

// Needs no reference count because GetPluginFactory hands out a static object: addRef and release
// return a constant, and nothing deletes it.
class Factory final : public IPluginFactory2
{
public:
    tresult PLUGIN_API queryInterface (const TUID iid, void** result) override
    {
        using FUnknownPrivate::iidEqual;

        if (iidEqual (iid, FUnknown_iid) || iidEqual (iid, IPluginFactory_iid) || iidEqual (iid, IPluginFactory2_iid))
            return answer (this, result);

        *result = nullptr;
        return kNoInterface;
    }

    // It lives as long as the module.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API getFactoryInfo (PFactoryInfo* info) override
    {
        *info = {};
        std::strcpy (info->vendor, "Corvan Tests");
        info->flags = PFactoryInfo::kUnicode;
        return kResultOk;
    }

    int32 PLUGIN_API countClasses() override { return 1; }

    tresult PLUGIN_API getClassInfo (int32 index, PClassInfo* info) override
    {
        if (index != 0)
            return kInvalidArgument;

        describe (*info);
        return kResultOk;
    }

    tresult PLUGIN_API getClassInfo2 (int32 index, PClassInfo2* info) override
    {
        if (index != 0)
            return kInvalidArgument;

        // describe clears the whole structure, so it has to run before the fields that only this
        // kind has are filled in.
        describe (*info);
        std::strcpy (info->subCategories, "Instrument|Synth");
        std::strcpy (info->vendor, "Corvan Tests");
        std::strcpy (info->version, "1.0.0");
        std::strcpy (info->sdkVersion, "VST 3.7");
        return kResultOk;
    }

    tresult PLUGIN_API createInstance (FIDString cid, FIDString iid, void** result) override
    {
        *result = nullptr;

        if (! FUnknownPrivate::iidEqual (cid, classId))
            return kNoInterface;

        // The count goes from 1 to 2 when the query succeeds and back to 1 on release, which
        // leaves the caller as sole owner. If the interface is unknown, release takes it from 1 to
        // 0, the instrument is deleted and the result stays null.
        auto* instrument = new Instrument();
        const auto outcome = instrument->queryInterface (iid, result);
        instrument->release();
        return outcome;
    }
};
} // namespace

extern "C" {
SMTG_EXPORT_SYMBOL bool ModuleEntry (void*)
{
    return true;
}

SMTG_EXPORT_SYMBOL bool ModuleExit()
{
    return true;
}

SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    // Built at the first call; every later call returns the same object.
    static Factory factory;
    return &factory;
}
}
