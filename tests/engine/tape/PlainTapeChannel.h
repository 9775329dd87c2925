/*
 * Works out what a tape track should record and play, as a yardstick for the faster one. A sample
 * goes through gain and saturation, is written at the record point under a gate that fades, and is
 * read back from the play head through defects, eight bands and the playback amplifier. Filters,
 * gate, wander and random generators carry over between calls, so samples must come in order. The
 * caller fills the tape before the first call and keeps the defect map alive, as it is held by
 * reference.
 */
#pragma once

#include "engine/tape/TapeTrack.h"

#include <numbers>

namespace corvan::test
{
/** A tape track worked out the slow and obvious way, one sample at a time in double precision.

    Its settings hold from the first sample, and its play head must stay on the tape.
*/
class PlainTapeChannel
{
public:
    PlainTapeChannel (const TrackSettings& trackSettings, const DefectMap& defectMap, double sampleRate, int seed)
        : settings (trackSettings),
          defects (defectMap),
          rate (sampleRate),
          wanderRandom (seed),
          hissRandom (seed + 1),
          recordRandom (seed + (settings.useLogCoshSaturator ? 3 : 2))
    {
        const auto calibration = (int) settings.character.calibration;
        const auto low = std::array { 40.0, 50.0, 60.0 }[calibration];
        const auto high = std::array { 20000.0, 18000.0, 16000.0 }[calibration];

        // The centres stand in equal ratios: from 40 to 20000 Hz each is about 2.43 times the one
        // below.
        for (int k = 0; k < 8; ++k)
            bands[k] = { Design::makeBandPass (rate, low * std::pow (high / low, k / 7.0),
                                               std::array { 0.3, 0.45, 0.6 }[calibration]) };

        // The bias in the saturator is a constant level that the 10 Hz high pass needs time to
        // remove. A second of silence settles it, and without recording it uses up no random
        // numbers.
        for (int i = 0; i < (int) rate; ++i)
            saturate (0.0, false);
    }

    double process (double input, const TapeStep& step, double recordPoint, bool recording)
    {
        auto x = input * settings.inputGain;
        x = settings.eqBeforeTape ? through (equaliser, x) : x;

        // Runs when nothing is recorded too, so that the filters are already settled when
        // recording starts.
        const auto saturated = saturate (x, recording);
        // A fade of 0.01f at 48000 takes 479 samples, as the float lies a hair below 0.01 and the
        // product is rounded down. The gate closes at the same pace, so writing goes on for a
        // while after recording ends.
        gate = std::clamp (gate + (recording ? 1.0 : -1.0) / std::floor (settings.recordFadeSeconds * rate), 0.0, 1.0);

        if (gate > 0.0001)
            write (recordPoint, step.speed, saturated);

        // The play head trails the record point, so the gap changes sides with the direction. 1.5
        // ms at 48000 are 72 samples.
        const auto gap = settings.headGapMs / 1000.0 * rate * (step.speed >= 0.0 ? 1.0 : -1.0);
        const auto p = step.position - gap + step.flutterOffset;
        // Fades over 0.05 seconds at both ends of the tape: at 48000 that is 2400 samples, so at p
        // = 600 a quarter is heard.
        auto played = amplify (read (p, step.speed), step)
                      * std::min (1.0, std::min (p, (double) tape.size() - p) / (0.05 * rate));
        played *= settings.punchMode && ! settings.soundOnSound ? 1.0 - gate : 1.0;
        played *= settings.useLogCoshSaturator ? 0.6637 : 1.0;

        // The tape was read even if the input is monitored, which keeps the wander, the loss and
        // the hiss moving.
        const auto out = settings.monitorTape ? played : settings.drive * x;
        return (settings.eqBeforeTape ? out : through (equaliser, out)) * step.loopFade;
    }

    std::vector<double> tape;

private:
    using Design = juce::IIRCoefficients;
    static constexpr auto pi = std::numbers::pi;

    struct Filter
    {
        double operator() (double x)
        {
            const auto* c = design.coefficients;
            // The coefficients come already divided by the leading one, with the two feedback
            // terms last, hence the minus signs.
            const auto y = c[0] * x + c[1] * x1 + c[2] * x2 - c[3] * y1 - c[4] * y2;
            x2 = std::exchange (x1, x);
            y2 = std::exchange (y1, y);
            return y;
        }

        Design design;
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    static double through (std::vector<Filter>& filters, double x)
    {
        for (auto& filter : filters)
            x = filter (x);

        return x;
    }

    double saturate (double x, bool recording)
    {
        const auto noisy = recording && settings.character.noiseEnabled && ! settings.useLogCoshSaturator;

        if (noisy)
            x += (2.0 * recordRandom.nextFloat() - 1.0) * settings.character.noiseLevel * 0.0004;

        const auto b = (preEmphasis (x) + 0.05) * settings.drive;
        const auto before = std::exchange (previous, b);

        if (! settings.useLogCoshSaturator)
        {
            // Close to tanh, and it meets the limit without a step: at b = 3 it gives 3 * 36 / 108
            // = 1.
            const auto y =
                dcBlocker (std::abs (b) > 3.0 ? std::copysign (1.0, b) : b * (b * b + 27.0) / (9.0 * b * b + 27.0));
            // The wander is still that of the sample before, because the tape is read after this.
            return y + (noisy ? (recordRandom.nextFloat() - 0.5) * 0.0002 + wander * 0.00025 : 0.0);
        }

        // The mean of tanh between the last value and this one, which softens aliasing; from 0 to
        // 1 it is log (cosh (1)) = 0.434. For nearly equal values the quotient would become 0 / 0,
        // so the midpoint stands in.
        const auto h = std::abs (b - before) > 0.00001 ? std::log (std::cosh (b) / std::cosh (before)) / (b - before)
                                                       : std::tanh ((b + before) / 2.0);
        return dcBlocker (h) + (recording ? (recordRandom.nextFloat() - 0.5) * 0.0002 : 0.0);
    }

    void write (double point, double speed, double sample)
    {
        const auto i = (int) point;
        const auto keep = settings.soundOnSound ? 1.0 : 1.0 - gate;

        if (! settings.elastic)
        {
            tape.at (i) = gate * sample + tape.at (i) * keep;
            return;
        }

        // Erases ahead of the head in the direction of travel, beyond the 8 samples the pulse
        // below reaches, so that fresh sound is not erased with the old. The tape must reach 29
        // samples past the record point, or at() throws.
        for (int distance = 10; distance <= 29; ++distance)
            tape.at (i + (speed >= 0.0 ? distance : -distance)) *= keep;

        for (int k = -8; k <= 8; ++k)
        {
            const auto d = k + (i - point);
            const auto sinc = std::abs (d) <= 0.0001 ? 1.0 : std::sin (pi * d) / (pi * d);
            const auto window = 0.42 + 0.5 * std::cos (pi * d / 8.0) + 0.08 * std::cos (pi * d / 4.0);
            // Pulses lie closer together on slow tape and pile up, so they shrink with the speed:
            // at 0.47 each has 0.47 of its height.
            tape.at (i + k) += sinc * window * gate * sample * std::min (std::abs (speed), 1.0);
        }
    }

    double offsetIn (int cell, double speed)
    {
        double dropout = 0.0, splice = 0.0, flutter = 0.0, crinkle = 0.0, drag = 0.0;

        for (int k = 0; k < 8; ++k)
        {
            const double value = defects.get (cell, k);
            dropout += value > 0.0 && value < 10.0 ? value : 0.0;
            splice += value < -0.5 ? value : 0.0;
            flutter += value >= 10.0 && value < 20.0 ? value - 10.0 : 0.0;
            crinkle += value >= 20.0 && value < 30.0 ? value - 20.0 : 0.0;
            drag += value >= 30.0 ? value - 30.0 : 0.0;
        }

        const auto v = std::max (std::abs (speed), 0.1);
        phase += 1.0 / rate;
        // Drag wins over flutter, and flutter over crinkle. Flutter of 0.5 at full speed swings
        // the head by 5 samples each way.
        auto offset = flutter > 0.001 ? std::sin (2.0 * pi * 28.0 * phase) * flutter * 10.0 * v
                                      : (crinkle > 0.001 ? -v * crinkle * 2.5 : 0.0);
        offset = drag > 0.001 ? -v * drag * 1.5 : offset;

        spliceOffset += ((drag <= 0.001 && splice < -0.5 ? 4.0 : 0.0) - spliceOffset) * 0.05;
        // Creeps towards its goal; a lasting dropout of 1 ends at 2, which is 40 samples of delay.
        wearDelay += (2.0 * dropout - wearDelay) * 0.0005;
        return offset + spliceOffset - 20.0 * wearDelay;
    }

    double read (double p, double speed)
    {
        // The cell is chosen before the defects shift the head. The map repeats after 30 seconds,
        // so 31 seconds are cell 400.
        const auto cell = (int) std::floor (p / rate * 400.0) % 12000;
        const auto q = p + offsetIn (cell, speed);
        const auto a = std::lerp (tape.at ((int) q), tape.at ((int) q + 1), q - (int) q);
        wander = (wander + (wanderRandom.nextFloat() - 0.5) * 0.002) * 0.999;
        auto sum = 0.0;

        for (int k = 0; k < 8; ++k)
        {
            const double value = defects.get (cell, k);
            const auto target =
                value >= 30.0 ? 0.0 : (value >= 10.0 ? std::fmod (value, 10.0) : (value < -0.5 ? 1.0 : value * 0.8));
            // Damage sets in by 2 percent a sample, so the edge of a cell does not click.
            const auto m = loss[k] = 0.98 * loss[k] + 0.02 * target;
            sum += bands[k](a) * std::max (0.0, 1.0 - m - 2.0 * m * std::abs (wander + (k % 2 == 0 ? 0.2 : -0.2)));
        }

        return 0.5 * sum;
    }

    double amplify (double s, const TapeStep& step)
    {
        const auto radians = 6.28318 * settings.character.bandwidthHz / rate;
        const auto vintage = settings.character.calibration == Calibration::vintage;
        // At 20000 Hz and a rate of 48000 radians is 2.62: vintage is held at 0.8, the others get
        // 0.927.
        lowPass += (through (voicing, s) - lowPass) * (vintage ? std::min (0.8, radians) : 1.0 - std::exp (-radians));

        // Drawn at a standstill too, where its share is zero, to keep the generator in step.
        const auto hiss = (2.0 * hissRandom.nextFloat() - 1.0) * settings.character.noiseLevel * 0.0004;
        const auto out = lowPass + std::min (1.0, std::abs (step.speed)) * hiss;
        bump = step.wrapped ? 1.0 : bump * 0.992;
        // At the splice of a loop the sound drops to nothing, then comes back over about 860
        // samples with a faint thump.
        return bump > 0.001 ? (1.0 - bump * bump * bump) * out + 0.05 * std::sin (pi * bump) : out;
    }

    const TrackSettings settings;
    const DefectMap& defects;
    const double rate;
    const FormatVoicing format = voicingOf (settings.character.format);
    juce::Random wanderRandom, hissRandom, recordRandom;

    Filter preEmphasis { Design::makeHighShelf (rate, 4000, 0.707, 2.0f) },
        dcBlocker { Design::makeHighPass (rate, 10) };
    std::array<Filter, 8> bands;

    std::vector<Filter> equaliser { { Design::makeHighShelf (rate, 10000, 0.707, settings.eq.highGain) },
                                    { Design::makePeakFilter (rate, settings.eq.midHz, 1.0, settings.eq.midGain) },
                                    { Design::makeLowShelf (rate, 100, 0.707, settings.eq.lowGain) } };

    std::vector<Filter> voicing { { Design::makeHighShelf (rate, 4000, 0.707, 0.5f) },
                                  { Design::makeHighPass (rate, format.highPassHz, 1.5) },
                                  { Design::makeLowShelf (rate, format.lowShelf.hz, 0.707, format.lowShelf.gain) },
                                  { Design::makePeakFilter (rate, format.peak.hz, 0.8, format.peak.gain) },
                                  { Design::makeHighShelf (rate, format.highShelf.hz, 0.707, format.highShelf.gain) } };

    std::array<double, 8> loss {};
    double previous = 0.0, gate = 0.0, phase = 0.0, wander = 0.0;
    double spliceOffset = 0.0, wearDelay = 0.0, lowPass = 0.0, bump = 0.0;
};
} // namespace corvan::test
