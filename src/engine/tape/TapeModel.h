#pragma once

#include "engine/tape/PlayHead.h"
#include "engine/tape/PlaybackAmplifier.h"
#include "engine/tape/Saturators.h"

namespace corvan
{
/** One channel of tape electronics, with the defects of the tape that passes it.

    The defects are for any thread, the rest for the one that renders.
*/
struct TapeModel
{
    /** Models with the same seed make the same noise. */
    explicit TapeModel (Random48::Seed seed = Random48::systemSeed())
        : head (seed),
          amplifier (seed + 1),
          saturator (seed + 2)
    {
    }

    /** Keeps the defects. */
    void prepare (double sampleRate) noexcept
    {
        head.prepare (sampleRate);
        amplifier.prepare (sampleRate);
        saturator.prepare (sampleRate);
    }

    /** Call before each block. */
    void beginBlock (const TapeCharacter& character) noexcept
    {
        head.setCalibration (character.calibration);
        head.beginBlock();
        amplifier.beginBlock (character);
        noiseEnabled = character.noiseEnabled;
    }

    /** The sample to write. Hiss goes with it only when `recording`. */
    forcedinline float saturate (float sample, float drive, bool recording) noexcept
    {
        return noiseEnabled && recording
                   ? saturator.processWithNoise (sample, drive, amplifier.getNoiseLevel(), head.getWander())
                   : saturator.process (sample, drive);
    }

    /** The whole playback chain, for one sample. `seconds` is the place on the defect map. */
    forcedinline float readDefectMap (TapeView tape, double position, double seconds, double speed) noexcept
    {
        return amplifier.process (head.read (defects, tape, position, seconds, speed), speed);
    }

    DefectMap defects;
    PlayHead head;
    PlaybackAmplifier amplifier;
    ClassicSaturator saturator;

private:
    bool noiseEnabled = false;
};
} // namespace corvan
