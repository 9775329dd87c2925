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

private:
    struct Return
    {
        LevelRamp level, balance;
    };

    FaderSetting faderOf (int aux, const float* levelCurve) const noexcept;

    const Parameters& parameters;
    EffectRack& effects;
    std::array<Return, numAuxReturns> returns;
};
} // namespace corvan
