#pragma once

#include "engine/mix/LevelRamp.h"
#include "engine/rack/EffectRack.h"

namespace corvan
{
/** Takes each send bus through its effect, its fader and its balance control. Returns count from 0. */
class AuxReturns
{
public:
    AuxReturns (const Parameters&, EffectRack&);

    void prepare (double sampleRate, Glide = Glide::everything);

    /** Audio thread. Renders both returns and adds them to the mix bus. */
    void addTo (Block&) noexcept;

    /** Leaves one return in `buses.auxReturns`. An offline render passes the fader's automation, a gain a sample. */
    void render (Block&, int aux, const float* levelCurve = nullptr) noexcept;

    /** Any thread. Off, a return does its work over silence too, which sounds the same. */
    void setMayRest (bool shouldRest) noexcept { mayRest = shouldRest; }

    /** Audio thread. Whether the return rested during the last block. */
    bool isResting (int aux) const noexcept { return returns[(std::size_t) aux].resting; }
    bool areResting() const noexcept { return std::ranges::all_of (returns, &Return::resting); }

private:
    struct Return
    {
        LevelRamp level, balance;

        /** The fader and balance as the parameters have them. */
        FaderSetting fader;
        float pan = 0.0f;

        /** Nothing was sent, nothing rang in the effect and nothing glided, so the bus was left silent. */
        bool resting = false;
    };

    void followParameters() noexcept;
    bool rest (Block&, int aux) noexcept;
    FaderSetting faderOf (int aux, const float* levelCurve) const noexcept;

    const Parameters& parameters;
    EffectRack& effects;
    std::array<Return, numAuxReturns> returns;
    std::optional<std::uint32_t> settingsRevision;
    Relaxed<bool> mayRest { true };
};
} // namespace corvan
