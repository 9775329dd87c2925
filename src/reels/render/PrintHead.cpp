/*
 * Imitates a pass of tape offline: record() puts level, strip and saturation onto samples in
 * place, and playBack() reads them back through a wobbling motor, noise and defects. Both share
 * one tape model, and record() is what prepares it, so it has to be called first. The parameters
 * for the motor, the noise and the wear are read once, in the constructor; those of a strip are
 * read as record() runs.
 */
#include "reels/render/PrintHead.h"

#include "engine/tape/ChannelEqualiser.h"

namespace corvan
{
namespace
{
constexpr float wearPerAge = 0.05f, leastWearRate = 0.001f, strengthPerWearRate = 10.0f;
constexpr double wearIntervalSeconds = 0.1;
} // namespace

// `character` and `wearRate` are worked out from `motorControls`, which therefore has to be
// initialised before them. An age of 0.5 gives a wear rate of 0.05 * 0.5 = 0.025, and auto wear at
// 0.01 raises it to 0.035.
PrintHead::PrintHead (const Parameters& parameters, double rate, float recordDrive)
    : sampleRate (rate),
      drive (recordDrive),
      useLogCoshSaturator (parameters.isUnityGain()),
      motorControls { .format = tapeFormatAt (parameters.format.getInt()),
                      .age = parameters.age.get(),
                      .wow = parameters.wow.get(),
                      .flutter = parameters.flutter.get() },
      character { .format = motorControls.format,
                  .calibration = calibrationAt (parameters.calibration.getInt()),
                  .noiseLevel = noiseLevelOf (motorControls.format, parameters.noise.get()),
                  .noiseEnabled = ! parameters.disableNoise.isOn() },
      wearRate (wearPerAge * motorControls.age + (parameters.autoWear.isOn() ? parameters.wearRate.get() : 0.0f))
{
    model.defects.updateRandomDefects (motorControls.age);
}

void PrintHead::record (std::span<float> samples, float level, const TrackParameters* strip)
{
    model.prepare (sampleRate);
    model.beginBlock (character);
    model.saturator.settle (drive);
    logCosh.prepare (sampleRate);
    logCosh.settle (drive);

    // Without a strip the gain is 1 and the equaliser is skipped. Gain and equaliser come before
    // the saturator, so a louder strip is also a more distorted one.
    const auto stripGain = strip != nullptr ? strip->volume.get() * strip->trim.get() : 1.0f;
    juce::FloatVectorOperations::multiply (samples.data(), level * stripGain, samples.size());

    if (strip != nullptr)
    {
        ChannelEqualiser equaliser;
        equaliser.prepare (sampleRate);
        equaliser.set ({ strip->eqHigh.get(), strip->eqMidGain.get(), strip->eqMidHz.get(), strip->eqLow.get() });
        equaliser.process (samples);
    }

    for (auto& sample : samples)
        sample = useLogCoshSaturator ? logCosh.process (sample, drive, true) : model.saturate (sample, drive, true);
}

std::vector<float> PrintHead::playBack (std::span<const float> recorded)
{
    // A fresh motor wobbles the same way each time, which keeps the two sides of a pair together.
    ReelMotorModel motor;
    motor.prepare (sampleRate);
    motor.setControls (motorControls);

    const TapeView tape { recorded, (int) recorded.size() };
    // 4800 samples at 48 kHz.
    const auto wearInterval = (std::size_t) (wearIntervalSeconds * sampleRate);
    std::vector<float> played (recorded.size());
    auto distance = 0.0;

    for (std::size_t i = 0; i < played.size(); ++i)
    {
        motor.updateReelMotor (1.0, 0.0);
        // The distance is the sum of the motor's speeds, so flutter shifts what follows it. The
        // wow is added to the position alone and does not build up.
        distance += motor.getTransportSpeed();
        // Keeps the position on the tape when the motor runs ahead of the end. With nothing
        // recorded the upper bound would be -1, but then the loop does not run.
        const auto position = std::clamp (distance + motor.getTransportWow(), 0.0, (double) recorded.size() - 1.0);

        // True at the first sample as well, so the model has begun a block before anything is
        // read.
        if (i % wearInterval == 0)
        {
            wear (position / sampleRate);
            model.beginBlock (character);
        }

        played[i] = model.readDefectMap (tape, position, (double) i / sampleRate, motor.getTransportSpeed());
    }

    return played;
}

void PrintHead::wear (double seconds) noexcept
{
    // Up to the least rate the tape does not wear at all. Above it, the rate is the chance of a
    // defect in each interval: 0.035 over the 600 intervals of a minute makes about 21.
    if (wearRate <= leastWearRate || random.nextFloat() >= wearRate)
        return;

    auto defect = Defect::drawnFrom (random);
    defect.seconds = seconds;
    // From 5 to 20 ms. The strength below grows with the wear rate: at 0.035 it stays under 10 *
    // 0.035 = 0.35.
    defect.radiusSeconds = 0.005f + 0.015f * random.nextFloat();
    defect.strength = strengthPerWearRate * wearRate * random.nextFloat();
    model.defects.stampDefect (defect);
}
} // namespace corvan
