#pragma once

#include "instruments/dsp/Waves.h"

namespace corvan
{
struct EnvelopeTimes
{
    float attackMs = 5.0f, decayMs = 500.0f, sustain = 1.0f, releaseMs = 500.0f;
};

/** Attack, decay, sustain and release, curved like a charging capacitor. Every stage sets out from the present level. */
class Envelope
{
public:
    /** Worked out once for all the voices that share the times. */
    struct Rates
    {
        Rates() = default;

        Rates (const EnvelopeTimes& times, double sampleRate) noexcept
            : attack (approachRate (times.attackMs / std::log (attackAim / (attackAim - 1.0f)), sampleRate)),
              decay (approachRate (times.decayMs / timeConstantsInDecay, sampleRate)),
              sustain (times.sustain),
              release (fallRate (times.releaseMs, sampleRate)),
              fade (fallRate (fadeMs, sampleRate))
        {
        }

        float attack = 1.0f, decay = 1.0f, sustain = 1.0f, release = 1.0f, fade = 1.0f;
    };

    void reset() noexcept { *this = {}; }
    void start() noexcept { stage = Stage::attack; }

    void release() noexcept
    {
        if (stage == Stage::attack || stage == Stage::decay)
            stage = Stage::release;
    }

    /** Ends as quickly as can be done without a click. */
    void fadeOut() noexcept
    {
        if (isActive())
            stage = Stage::fade;
    }

    bool isActive() const noexcept { return stage != Stage::idle; }

    float next (const Rates& rates) noexcept
    {
        if (stage == Stage::decay)
            return approach (level, rates.sustain, rates.decay);

        if (stage == Stage::attack)
        {
            if (approach (level, attackAim, rates.attack) >= 1.0f)
                enter (Stage::decay, 1.0f);
        }
        else if (approach (level, releaseAim, stage == Stage::fade ? rates.fade : rates.release) <= 0.0f)
        {
            enter (Stage::idle, 0.0f);
        }

        return level;
    }

private:
    enum class Stage
    {
        idle,
        attack,
        decay,
        release,
        fade
    };

    /** Aiming beyond the goal is what makes a curve arrive on time. */
    static constexpr float attackAim = 1.5f, releaseAim = -0.01f;
    static constexpr float timeConstantsInDecay = 4.0f, fadeMs = 12.0f;

    static float fallRate (float ms, double sampleRate) noexcept
    {
        return approachRate (ms / std::log (1.0f - 1.0f / releaseAim), sampleRate);
    }

    void enter (Stage newStage, float newLevel) noexcept
    {
        stage = newStage;
        level = newLevel;
    }

    Stage stage = Stage::idle;
    float level = 0.0f;
};
} // namespace corvan
