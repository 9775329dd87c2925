#pragma once

#include "engine/Parameters.h"
#include "engine/tape/ReelMotorModel.h"
#include "engine/tape/TapeModel.h"

namespace corvan
{
/** A tape channel of its own, set up like the machine's, which records a whole signal at once. */
class PrintHead
{
public:
    PrintHead (const Parameters&, double sampleRate, float drive);

    /** Turns a signal into what the tape keeps of it. A strip, if given, adds its fader, trim and equaliser. */
    void record (std::span<float> samples, float level, const TrackParameters* strip = nullptr);

    /** What comes back from such a tape, with the wow, flutter and wear that the machine is set to. */
    std::vector<float> playBack (std::span<const float> recorded);

private:
    void wear (double seconds) noexcept;

    const double sampleRate;
    const float drive;
    const bool useLogCoshSaturator;
    const ReelMotorModel::Controls motorControls;
    const TapeCharacter character;
    const float wearRate;

    TapeModel model;
    LogCoshSaturator logCosh;
    Random48 random;
};
} // namespace corvan
