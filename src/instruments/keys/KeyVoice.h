#pragma once

#include "instruments/dsp/Envelope.h"
#include "instruments/dsp/LadderFilter.h"
#include "instruments/dsp/WhiteNoise.h"
#include "instruments/keys/KeyModels.h"

namespace corvan
{
/** One note of a keyboard: its partials, its damper and the noises of its action. */
class KeyVoice
{
public:
    struct Note
    {
        KeyModel model = KeyModel::tine;
        Strike strike;
        float loudness = 1.0f, knockLevel = 1.0f;

        /** From -1 at the left to 1 at the right. */
        float pan = 0.0f;

        std::uint32_t seed = 0;
    };

    void reset() noexcept { *this = {}; }
    void start (const Note&, double sampleRate) noexcept;
    void release() noexcept;
    void fadeOut() noexcept { envelope.fadeOut(); }

    bool isActive() const noexcept { return envelope.isActive(); }
    float getPan() const noexcept { return note.pan; }

    /** `vibrato` is the keyboard's own, from -1 to 1, of which the model takes as much as it has. */
    float next (float pitchRatio, float vibrato) noexcept;

private:
    /** Fades in from nothing, as it is the difference of a slow and a fast decay. */
    struct Burst
    {
        float slow = 0.0f, fast = 0.0f, slowLoss = 0.0f, fastLoss = 0.0f, cutoff = 0.0f;
    };

    void knock (Knock) noexcept;
    float nextKnock() noexcept;

    Note note;
    double sampleRate = 1.0;
    float gain = 0.0f, vibratoDepth = 0.0f;

    PartialBank partials;
    Envelope envelope;
    Envelope::Rates rates;

    Burst burst;
    WhiteNoise noise;
    LadderFilter knockFilter;
};
} // namespace corvan
