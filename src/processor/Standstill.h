#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** Whether the rest of a block may coast, once the clock, the controls and the instruments have had it: every later
    stage came to rest in the last whole block, and nothing has come in since that could wake one. A coasting block
    only moves on what moves at rest, which sounds exactly as running every stage would. Audio thread.

    What may wake a stage: a sound from an input or an instrument, a control or the transport moved, the structure
    changed under a suspension, or a request that a stage itself takes. Whatever else another thread might change
    unseen is taken up by a whole block at least every `wholeBlockSeconds`.
*/
class Standstill
{
public:
    explicit Standstill (Engine& engineToWatch) : engine (engineToWatch) {}

    /** Before the first block, and whenever the stages have been prepared. */
    void prepare (double sampleRate) noexcept;

    /** After the instruments have played. `othersRest` is the caller's word for the stages it runs itself. */
    bool mayCoast (const Block&, const SyncClock::Cues&, bool othersRest) noexcept;

    /** After a block that ran every stage. */
    void ranWholeBlock (const Block&) noexcept;

    /** After a block that ran only some of them. */
    void wake() noexcept { resting = false; }

    static constexpr double wholeBlockSeconds = 0.25;

private:
    /** What the callback can see of the world outside it, without reading a sample. */
    struct Outside
    {
        std::uint32_t parameters = 0, suspensions = 0;
        ChangeFlag::Revision changes = 0;
        TransportState transport = TransportState::stop;
        double zeroOffsetSeconds = 0.0, loopInSeconds = 0.0, loopOutSeconds = 0.0, autoStopSeconds = 0.0;
        float scrubVelocity = 0.0f, reelBrake = 0.0f;
        bool recordReady = false, locating = false, loopActive = false, tapeHeldByHand = false;

        bool operator== (const Outside&) const = default;
    };

    Outside lookOutside() const noexcept;
    bool stagesRest() const noexcept;
    static bool inputsAreSilent (const Block&) noexcept;

    Engine& engine;
    Outside outside;
    bool resting = false, inputsWereSilent = false, othersRested = false;
    std::uint64_t effectRuns = 0;
    int wholeBlockSamples = 0;
    std::int64_t samplesCoasted = 0, mostSamplesToCoast = 0;
};
} // namespace corvan
