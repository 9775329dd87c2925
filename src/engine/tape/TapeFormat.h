#pragma once

#include <algorithm>
#include <array>

namespace corvan
{
enum class TapeFormat
{
    oneInchMaster = 0,
    halfInchStudio = 1,
    quarterInchHome = 2,
    cassette = 3
};

enum class Calibration
{
    modern = 0,
    studio = 1,
    vintage = 2
};

constexpr TapeFormat tapeFormatAt (int index) noexcept
{
    return (TapeFormat) std::clamp (index, 0, (int) TapeFormat::cassette);
}

constexpr Calibration calibrationAt (int index) noexcept
{
    return (Calibration) std::clamp (index, 0, (int) Calibration::vintage);
}

/** How a tape format sounds. Gains are linear factors. */
struct FormatVoicing
{
    struct Band
    {
        double hz;
        float gain;
    };

    double highPassHz;
    Band lowShelf, peak, highShelf;
};

constexpr FormatVoicing voicingOf (TapeFormat format) noexcept
{
    constexpr std::array<FormatVoicing, 4> rows { {
        { 40, { 40, 1.0f }, { 2500, 1.0f }, { 15000, 1.2f } },
        { 50, { 60, 1.1f }, { 2500, 1.0f }, { 14000, 1.0f } },
        { 60, { 100, 0.9f }, { 3000, 1.1f }, { 10000, 0.8f } },
        { 80, { 150, 0.7f }, { 2000, 1.8f }, { 7000, 0.5f } },
    } };

    return rows[(std::size_t) format];
}

/** How a tape format runs on the multitrack machine. */
struct FormatMechanics
{
    double inertiaFactor, flutterDepth, wowDepth;
    float noise, bandwidthHz;
};

constexpr FormatMechanics mechanicsOf (TapeFormat format) noexcept
{
    constexpr std::array<FormatMechanics, 4> rows { {
        { 2.5, 0.0004, 0.0004, 0.00015f, 26000 },
        { 1.8, 0.0008, 0.0008, 0.0004f, 22000 },
        { 1.2, 0.0012, 0.0012, 0.0008f, 18000 },
        { 0.6, 0.0025, 0.002, 0.002f, 14000 },
    } };

    return rows[(std::size_t) format];
}

/** The hiss of a format at a setting of the hiss control, as a multiple of the quietest format's. */
constexpr float noiseLevelOf (TapeFormat format, float hissControl) noexcept
{
    return mechanicsOf (format).noise / mechanicsOf (TapeFormat::oneInchMaster).noise * hissControl;
}

/** The peak amplitude of the hiss at a noise level of 1. */
inline constexpr float hissPerNoiseLevel = 0.0004f;

/** What a tape channel is set up for. */
struct TapeCharacter
{
    TapeFormat format = TapeFormat::quarterInchHome;
    Calibration calibration = Calibration::modern;
    float noiseLevel = 0.0f;
    float bandwidthHz = 20000.0f;

    /** Whether hiss is recorded as well. Playback always adds its own. */
    bool noiseEnabled = false;

    bool operator== (const TapeCharacter&) const = default;
};
} // namespace corvan
