#pragma once

#include "instruments/Instrument.h"

#include <optional>

namespace corvan
{
/** The sampler's own settings. None is kept with a reel, and the kit file keeps only `monoOut`. */
struct PadSamplerParams : ControlSet
{
    using Kind = ControlSpec::Kind;

    Control monoOut { *this, { .caption = "MONO OUT", .kind = Kind::toggle, .initial = 1 } };
    Control looperClick { *this, { .caption = "CLICK", .kind = Kind::toggle, .initial = 1 } };
    Control looperBars { *this, { .caption = "BARS", .kind = Kind::integer, .range = { 2, 16, 1 }, .initial = 2 } };

    /** Recorded hits snap to this many places in a beat; 0 leaves them where they fell. */
    Control looperQuantise { *this, { .caption = "Q", .kind = Kind::integer, .range = { 0, 4, 1 }, .initial = 4 } };

    Control looperTempo { *this, { .caption = "BPM", .range = { 40, 240, 1 }, .initial = 120 } };
    Control looperDawSync { *this, { .caption = "DAW SYNC", .kind = Kind::toggle } };
};

/** Records pad hits over a loop of 4/4 bars and plays them back. Time is kept in beats, so any tempo fits. */
class PadLooper
{
public:
    enum class Request
    {
        record,
        stopRecording,
        play,
        stopPlaying,
        clear
    };

    struct Hit
    {
        int pad = 0;

        /** 0 is a release. */
        float velocity = 0.0f;

        /** Its sample within the block. */
        int offset = 0;
    };

    explicit PadLooper (PadSamplerParams& paramsToUse) : params (paramsToUse) {}

    /** Any thread. Served at the start of the next block. */
    void request (Request) noexcept;

    /** Any thread. Counting in includes the wait for a bar line. */
    bool isRecording() const noexcept { return recording; }
    bool isCountingIn() const noexcept { return countingIn; }
    bool isPlaying() const noexcept { return playing; }
    int getEventCount() const noexcept { return numEvents; }
    float getLoopPosition() const noexcept { return loopPosition; }
    double getTempo() const noexcept;

    /** Stops, and keeps the loop. */
    void prepare (double sampleRate) noexcept;

    /** The rest is for the audio thread. */
    void followTransport (const SyncEvents&) noexcept;

    /** Returns true if the loop has stopped or begun anew, so that pads it was holding must be let go. */
    bool beginBlock (const MusicalTime&, int numSamples) noexcept;

    /** Keeps a hit that the user has played, if a recording runs. */
    void record (const Hit&) noexcept;

    /** Takes the next recorded hit that is due before that sample of the block. */
    std::optional<Hit> takeHitBefore (int endOffset) noexcept;

    /** Adds the metronome to the block's click bus and moves on. */
    void endBlock (const InstrumentBlock&) noexcept;

private:
    struct Event
    {
        int pad = 0;
        float velocity = 0.0f;
        double beatInLoop = 0.0, dueBeat = 0.0;
    };

    static constexpr int maxEvents = 4096;

    bool takeRequests (const MusicalTime&, int numSamples) noexcept;
    double beatsPastBarLine (const MusicalTime&) const noexcept;
    void startAt (double startBeat) noexcept;
    void stop() noexcept;
    int offsetOf (double dueBeat) const noexcept;
    void addClick (float* bus, int numSamples, bool muted) noexcept;

    PadSamplerParams& params;
    Relaxed<unsigned> requests;
    Relaxed<bool> recording, countingIn, playing;
    Relaxed<int> numEvents;
    Relaxed<float> loopPosition;
    Relaxed<double> hostTempoBpm { 120.0 };

    std::array<Event, maxEvents> events;
    double sampleRate = 0.0, tempoBpm = 120.0;

    /** The position counts on from pass to pass, and is negative before the first. */
    double beat = 0.0, beatsPerSample = 0.0, loopBeats = 0.0;
    bool launched = false, wasRolling = false;

    juce::int64 nextClickBeat = 0;
    double clickPhase = 0.0, clickRadiansPerSample = 0.0;
    float clickLevel = 0.0f;
};
} // namespace corvan
