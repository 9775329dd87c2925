/*
 * Translates the user's parameters into the plain values that the deck works from during a block.
 * forPlayback() settles the motion first, because the tape format found there also decides the
 * character of the tracks. One set of shared track settings is then copied to each channel and
 * completed from its strip. gainAt() stands apart and depends only on the shuttle settings and the
 * speed.
 */
#include "engine/tape/DeckSettings.h"

#include "engine/Parameters.h"

namespace corvan
{
namespace
{
constexpr float cassetteFlutterShare = 0.7f;
constexpr float windingCueShare = 0.3f;

MotionSettings motionFrom (const Parameters& parameters) noexcept
{
    const auto format = tapeFormatAt (parameters.format.getInt());
    const auto flutter = parameters.flutter.get() * (format == TapeFormat::cassette ? cassetteFlutterShare : 1.0f);

    // What is not named keeps its default: no glide, no loop and a wear rate of zero.
    return { .targetSpeed = parameters.signedVarispeed(),
             .motor = { .format = format,
                        .age = parameters.age.get(),
                        .wow = parameters.wow.get(),
                        .flutter = flutter,
                        .syncLock = parameters.syncLock.isOn() },
             .digitalFinger = parameters.digitalFinger.get(),
             .autoWear = parameters.autoWear.isOn() };
}

TapeCharacter characterFrom (const Parameters& parameters, TapeFormat format) noexcept
{
    return { .format = format,
             .calibration = calibrationAt (parameters.calibration.getInt()),
             .noiseLevel = noiseLevelOf (format, parameters.noise.get()),
             .bandwidthHz = mechanicsOf (format).bandwidthHz,
             .noiseEnabled = ! parameters.disableNoise.isOn() };
}
} // namespace

float ShuttleSettings::gainAt (double speed) const noexcept
{
    const auto pace = (float) std::abs (speed);

    // On rolling tape the level follows the pace, so half speed gives 0.5, until the pace passes
    // fastestPlayingSpeed and counts as winding.
    if (rolling)
        return pace > fastestPlayingSpeed ? cueLevel * windingCueShare : std::min (1.0f, pace);

    // Tape moved by hand has the full cue level at any pace. Otherwise the level falls with the
    // pace, down to silence at a standstill: a cue level of 1 at half speed gives 0.3 * 0.5 =
    // 0.15.
    return heldByHand ? cueLevel : cueLevel * windingCueShare * std::min (1.0f, pace);
}

DeckSettings DeckSettings::forPlayback (const Parameters& parameters) noexcept
{
    DeckSettings settings { motionFrom (parameters) };

    const TrackSettings shared { .character = characterFrom (parameters, settings.motion.motor.format),
                                 .drive = parameters.drive.get(),
                                 .useLogCoshSaturator = parameters.isUnityGain(),
                                 .headGapMs = parameters.headGapMs.get() };

    for (int index = 0; auto& channel : settings.channels)
    {
        const auto& strip = parameters.track (index++);
        // Has to come before the strip's own values, which it would otherwise overwrite.
        channel.track = shared;
        channel.track.eq = { strip.eqHigh.get(), strip.eqMidGain.get(), strip.eqMidHz.get(), strip.eqLow.get() };
        channel.track.eqBeforeTape = strip.eqPreTape.isOn();
        channel.track.inputGain = strip.trim.get();
        channel.track.monitorTape = strip.monitorTape.isOn();
    }

    // Taken from the shared settings and not from a channel, so no strip's equaliser, trim or
    // monitor switch touches the click.
    settings.click = shared;
    settings.click.useLogCoshSaturator = false;
    settings.click.monitorTape = true;
    return settings;
}
} // namespace corvan
