/*
 * Makes each drum stroke one sample at a time from a recipe. start tunes and stretches a private
 * copy of the recipe and sets up the partials, filters and envelopes. next then adds the ringing
 * body to the filtered rattle, saturates the sum and counts the stroke down to silence. prepare
 * has to come before the first start, because every decay and corner depends on the sample rate.
 */
#include "instruments/rhythm/DrumSynth.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
// None of these is a multiple of another, so the squares clash instead of blending into one pitch.
constexpr std::array cymbalHz { 317.0f, 431.0f, 563.0f, 709.0f, 887.0f, 1153.0f };

/** From one end of the length control to the other, decays double this many times. */
constexpr float lengthOctaves = 4.0f;

/** After this many time constants a stroke is 87 dB down. */
constexpr float audibleTimeConstants = 10.0f;

// The time constant of the fade-in, about 7 samples at 48 kHz: short enough to keep the attack,
// long enough to avoid a step at the start.
constexpr float onsetSeconds = 0.00015f;
constexpr double snapSpacingSeconds = 0.011;

/** White noise spreads over the whole band, so at other rates it is scaled to sound as it does at this one. */
constexpr double voicingSampleRate = 48000.0;
} // namespace

// clang-format off
const std::array<DrumRecipe, numDrums> drumRecipes { {
    // Kick
    { .body = { { { 52, 1.0f, 0.075f }, { 104, 0.12f, 0.02f } } }, .bend = 2.4f, .bendDecay = 0.011f,
      .noise = 0.35f, .highPassHz = 1200, .lowPassHz = 5000, .rattleDecay = 0.0015f,
      .drive = 1.5f, .level = 0.38f },
    // Snare
    { .body = { { { 186, 0.7f, 0.024f }, { 332, 0.4f, 0.014f } } }, .bend = 0.35f, .bendDecay = 0.008f,
      .noise = 0.55f, .highPassHz = 1400, .lowPassHz = 9500, .rattleDecay = 0.032f, .snap = 0.6f,
      .drive = 1.3f, .level = 0.27f },
    // Clapped snare
    { .body = { { { 245, 0.25f, 0.012f } } }, .bend = 0.3f,
      .noise = 0.8f, .highPassHz = 850, .lowPassHz = 3200, .rattleDecay = 0.036f,
      .snap = 2.6f, .snapDecay = 0.003f, .snapRepeats = 2,
      .drive = 1.1f, .level = 0.25f },
    // Rim shot
    { .body = { { { 470, 0.7f, 0.008f }, { 1680, 0.7f, 0.005f }, { 2730, 0.2f, 0.003f } } },
      .noise = 0.4f, .highPassHz = 2500, .lowPassHz = 9000, .rattleDecay = 0.002f,
      .drive = 2.0f, .level = 0.19f },
    // Closed hi-hat
    { .noise = 0.3f, .metal = 0.7f, .metalHz = cymbalHz, .highPassHz = 8200, .lowPassHz = 15000,
      .rattleDecay = 0.014f, .snap = 0.3f, .snapDecay = 0.002f,
      .drive = 0.8f, .level = 0.17f },
    // Open hi-hat
    { .noise = 0.25f, .metal = 0.7f, .metalHz = cymbalHz, .highPassHz = 7400, .lowPassHz = 14000,
      .rattleDecay = 0.11f, .snap = 0.3f, .snapDecay = 0.01f,
      .drive = 0.7f, .level = 0.16f },
    // Claves
    { .body = { { { 2450, 1.0f, 0.011f }, { 6100, 0.12f, 0.002f } } }, .bend = 0.03f, .bendDecay = 0.002f,
      .drive = 0.6f, .level = 0.27f },
    // Cowbell
    { .metal = 0.25f, .metalHz = { 562, 833 }, .highPassHz = 540, .lowPassHz = 2600,
      .rattleDecay = 0.075f, .snap = 1.6f, .snapDecay = 0.012f,
      .drive = 0.7f, .level = 0.2f },
    // High tom
    { .body = { { { 165, 1.0f, 0.07f }, { 262, 0.2f, 0.03f }, { 353, 0.08f, 0.015f } } }, .bend = 0.4f, .bendDecay = 0.03f,
      .noise = 0.3f, .highPassHz = 600, .lowPassHz = 4000, .rattleDecay = 0.008f,
      .drive = 1.0f, .level = 0.27f },
    // Low tom
    { .body = { { { 104, 1.0f, 0.1f }, { 165, 0.2f, 0.04f }, { 223, 0.08f, 0.02f } } }, .bend = 0.45f, .bendDecay = 0.04f,
      .noise = 0.3f, .highPassHz = 400, .lowPassHz = 3000, .rattleDecay = 0.01f,
      .drive = 1.0f, .level = 0.29f },
} };
// clang-format on

void DrumSynth::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // With a fixed seed the noise runs through the same sequence after every prepare.
    random.setSeed (1);

    for (auto* filter : { &metalHighPass, &highPass })
        filter->setType (juce::dsp::StateVariableTPTFilterType::highpass);

    // One channel and blocks of one sample, since the filters are fed through processSample.
    for (auto* filter : { &metalHighPass, &highPass, &lowPass })
        filter->prepare ({ sampleRate, 1, 1 });

    for (auto& square : squares)
        square.reset();

    stop();
}

// approachRate takes milliseconds, hence the factor of 1000. It gives the share of the level that
// is lost with each sample.
DrumSynth::Decay DrumSynth::decayFrom (float level, float seconds) const noexcept
{
    return { level, approachRate (1000.0 * seconds, sampleRate) };
}

void DrumSynth::start (const DrumRecipe& newRecipe, float tuneSemitones, float length) noexcept
{
    const auto ratio = ratioOfSemitones (tuneSemitones);
    // The middle of the control leaves the recipe's decays as they are: 0.5 gives 1, 0 gives a
    // quarter and 1 gives four times the length.
    const auto stretch = std::exp2 ((length - 0.5f) * lengthOctaves);

    // The copy is changed here and again while the stroke sounds, as snapRepeats counts down, so
    // the shared recipe must not be used directly.
    recipe = newRecipe;
    // Noise power spreads over the band, so amplitude goes with the square root: at 96 kHz the
    // noise is raised by about 1.41.
    recipe.noise *= (float) std::sqrt (sampleRate / voicingSampleRate);

    for (auto& hz : recipe.metalHz)
        hz *= ratio;

    auto slowestDecay = recipe.rattleDecay;
    body.clear (sampleRate);

    for (const auto& partial : recipe.body)
    {
        body.add (partial.hz * ratio, partial.level, partial.decay * stretch);
        slowestDecay = std::max (slowestDecay, partial.decay);
    }

    // Tuning can push a corner past what the sample rate allows. The closed hi-hat's 15000 Hz an
    // octave up would be 30000 Hz, above half of 48 kHz.
    for (auto* filter : { &metalHighPass, &highPass })
        filter->setCutoffFrequency ((float) limitCornerHz (recipe.highPassHz * ratio, sampleRate));

    lowPass.setCutoffFrequency ((float) limitCornerHz (recipe.lowPassHz * ratio, sampleRate));

    // Bend, snap and onset shape the attack and keep their times; the length control stretches
    // only the body and the rattle.
    bend = decayFrom (recipe.bend, recipe.bendDecay);
    rattle = decayFrom (1.0f, recipe.rattleDecay * stretch);
    snap = decayFrom (recipe.snap, recipe.snapDecay);
    onset = decayFrom (1.0f, onsetSeconds);

    samplesToNextSnap = (int) (snapSpacingSeconds * sampleRate);
    // The slowest part decides how long the stroke runs. The low tom's 0.1 s at middle length
    // gives about 48000 samples at 48 kHz, and four times that at full length.
    samplesLeft = (int) (audibleTimeConstants * std::max (slowestDecay * stretch, recipe.snapDecay) * sampleRate);
}

float DrumSynth::nextRattle() noexcept
{
    // The counter moves only while repeats are left. With two repeats, as in the clapped snare,
    // bursts fall at the start and after about 11 and 22 ms.
    if (recipe.snapRepeats > 0 && --samplesToNextSnap == 0)
    {
        --recipe.snapRepeats;
        snap.level = recipe.snap;
        samplesToNextSnap = (int) (snapSpacingSeconds * sampleRate);
    }

    auto metal = 0.0f;

    // The first zero ends the list, so the cowbell with its two frequencies runs only two of the
    // six squares.
    for (size_t i = 0; i < squares.size() && recipe.metalHz[i] > 0.0f; ++i)
        metal += squares[i].next (Waveform::pulse, (float) (recipe.metalHz[i] / sampleRate), 0.5f);

    // The squares' fundamentals are far stronger than the clash above them, and need a steeper slope than the noise.
    const auto noise = 2.0f * random.nextFloat() - 1.0f;
    const auto source = recipe.noise * noise + recipe.metal * metalHighPass.processSample (0, metal);

    return lowPass.processSample (0, highPass.processSample (0, source)) * (rattle.next() + snap.next());
}

float DrumSynth::next() noexcept
{
    if (! isActive())
        return 0.0f;

    --samplesLeft;
    // The bend multiplies the pitch of the whole body: the kick's 52 Hz partial starts near 177
    // Hz, 3.4 times as high, and sinks back.
    const auto sum = body.next (1.0f + bend.next()) + nextRattle();
    // tanh stays within 1, which is what keeps the output within the recipe's level. The onset
    // starts at 1, so the first sample is zero and the stroke begins without a click.
    return recipe.level * std::tanh (recipe.drive * sum) * (1.0f - onset.next());
}
} // namespace corvan
