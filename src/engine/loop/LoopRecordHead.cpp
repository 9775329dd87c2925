/*
 * Writes samples onto the loop tapes at a moving position, with a short gate that fades each take
 * in and out. beginBlock() settles mode and erasure for the block, advance() works out index,
 * weights and gain for one sample, and write() applies them to a tape, which is right only after
 * advance() has returned true. endBlock() then refreshes the peaks along the way the head has
 * covered. While a take fades out, `mode` stays a recording one although the transport may have
 * moved on.
 */
#include "engine/loop/LoopRecordHead.h"

namespace corvan
{
namespace
{
constexpr double gateSeconds = 0.01;
constexpr int numErased = ElasticWrite::furthestErased - ElasticWrite::nearestErased + 1;
constexpr float leastAmount = 1.0e-5f, leastErasure = 0.0005f, mostFeedback = 1.05f;
} // namespace

void LoopRecordHead::prepare (double sampleRate) noexcept
{
    *this = {};
    gate.reset (sampleRate, gateSeconds);
}

bool LoopRecordHead::beginBlock (const LoopSettings& settings, LoopTransport transport, double position,
                                 int loopLength) noexcept
{
    // Worked out before `mode` and `fadingOut` change below. Going from one recording mode to
    // another continues the take, but recording again during a fade-out begins a new one.
    const auto beginsTake = isRecording (transport) && (fadingOut || ! isRecording (mode));
    fadingOut = fadingOut && ! isRecording (transport) && gate.isSmoothing();

    if (! fadingOut)
        mode = transport;

    if (beginsTake)
    {
        takeStart = position;
        takeTravel = 0.0;
    }

    gate.setTargetValue (isRecording (transport) ? 1.0f : 0.0f);
    autoStop = settings.autoStop;
    length = loopLength;

    // The erase head passes over each place several times: the slower the tape, the more often.
    const auto lapKeep = std::clamp (settings.feedback.get(), 0.0f, mostFeedback);
    // At speed 1 a place is scaled `numErased` times in a lap, so each pass applies that root of
    // the lap's share. At speed 0.5 there are twice as many passes, and halving the exponent
    // leaves the lap's share the same.
    overdubKeep = std::pow (lapKeep, LoopCapstan::nominalSpeedOf (settings) / numErased);

    blockStart = position;
    blockTravel = leastTravel = mostTravel = 0.0;
    hasWritten = false;
    return beginsTake;
}

void LoopRecordHead::halt() noexcept
{
    mode = LoopTransport::stop;
    fadingOut = false;
    gate.setCurrentAndTargetValue (0.0f);
}

bool LoopRecordHead::advance (double position, const LoopCapstan::Motion& motion, float speedFade) noexcept
{
    const auto amount = speedFade * gate.getNextValue();

    if (! isRecording (mode))
        return false;

    // Noted before the step is added, as the sample belongs where the head is now. Both ends are
    // kept because the tape may turn round within a block.
    leastTravel = std::min (leastTravel, blockTravel);
    mostTravel = std::max (mostTravel, blockTravel);
    blockTravel += motion.speed;
    takeTravel += motion.speed;

    if (amount <= leastAmount)
        return false;

    index = (int) position;

    if (const auto fraction = position - index; fraction != spreadFraction)
    {
        spread = ElasticWrite::at (fraction, 1.0);
        spreadFraction = fraction;
    }

    // The erased stretch lies ahead of the head, so it is mirrored when the tape runs backwards.
    eraseStart = index + (motion.direction > 0.0 ? ElasticWrite::nearestErased : -ElasticWrite::furthestErased);
    // Outside sound on sound, the gate crossfades old and new: half open, it keeps half of the old
    // in each pass.
    keep = mode == LoopTransport::soundOnSound ? overdubKeep : 1.0f - amount;
    // Slow tape takes more samples on each frame, so they are made quieter: at half speed, two
    // samples at half gain. Above speed 1 the gain rises no further.
    gain = amount * (float) std::min (std::abs (motion.speed), 1.0);
    hasWritten = true;
    return true;
}

void LoopRecordHead::write (LoopTape& tape, float sample) const noexcept
{
    if (std::abs (keep - 1.0f) > leastErasure)
        tape.scale (eraseStart, numErased, length, keep);

    // Exactly on a frame, all weights but the middle one are zero.
    const auto reach = spreadFraction == 0.0 ? 0 : ElasticWrite::reach;
    const auto weights =
        std::span (spread.weights).subspan ((size_t) (ElasticWrite::reach - reach), (size_t) (2 * reach + 1));
    tape.add (index - reach, weights, length, sample * gain);
    tape.recordedLength = length;
}

void LoopRecordHead::endBlock (std::span<LoopTape> tapes) const noexcept
{
    // The margin takes in what was erased ahead of the head, beyond its own path.
    constexpr int margin = ElasticWrite::furthestErased + 2;

    if (hasWritten)
        for (auto& tape : tapes)
            tape.refreshPeaks ((int) (blockStart + leastTravel) - margin, (int) (blockStart + mostTravel) + margin,
                               length);
}

bool LoopRecordHead::stopsAtJoin() noexcept
{
    // A take that sets off backwards from the top crosses the join before it has recorded anything.
    const auto isSettingOff = takeStart == 0.0 && std::abs (takeTravel) < 0.5 * length;

    // The join is not looked for here, so the caller must ask when the head crosses it. In a loop
    // of 1000 frames, a take from the top must have moved on by 500 before it can be stopped.
    if (! autoStop || fadingOut || ! isRecording (mode) || isSettingOff)
        return false;

    // The mode is left alone, so advance() goes on writing until the gate has closed. The next
    // beginBlock() needs a transport that does not record, or it begins a new take.
    fadingOut = true;
    gate.setTargetValue (0.0f);
    return true;
}
} // namespace corvan
