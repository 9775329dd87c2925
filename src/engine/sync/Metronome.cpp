/*
 * Takes each change of tempo, metre or subdivision along one path: hold it to its limits, write it
 * to the reel's state, then print the click again if it is on. The values live in the shared
 * `tempo`, and printClick reads them from there, so holdTempo has to run before the other two.
 * Reading a reel's state takes the opposite way and stops before the printing.
 */
#include "engine/sync/Metronome.h"

namespace corvan
{
namespace
{
const juce::Identifier tempoId ("PROJECT_BPM"), numeratorId ("PROJECT_TS_NUM"), denominatorId ("PROJECT_TS_DENOM"),
    subdivisionId ("PROJECT_SUBDIV");

constexpr double sameTempoWithinBpm = 0.001;

double toTempo (double bpm) noexcept
{
    // std::clamp would hand NaN back unchanged, so that gets the default tempo instead. Infinity
    // is simply clamped to the fastest.
    return std::isnan (bpm) ? Tempo().projectTempo.get()
                            : std::clamp (bpm, Metronome::slowestBpm, Metronome::fastestBpm);
}

int toMeterPart (int part) noexcept
{
    return std::clamp (part, 1, Metronome::largestMeterPart);
}

ClickSubdivision toSubdivision (int stored) noexcept
{
    // Checked before the cast, so the enum holds no value without a name.
    return stored == 1 || stored == 2 ? (ClickSubdivision) stored : ClickSubdivision::none;
}
} // namespace

Metronome::Metronome (Tempo& projectTempo, const TransportStatus& transportStatus, Reel& openReel,
                      Parameters& parameters, EngineLocks& engineLocks)
    : tempo (projectTempo),
      status (transportStatus),
      reel (openReel),
      state (parameters.parameterTree.state),
      locks (engineLocks)
{
}

void Metronome::setProjectTempo (double bpm, int numerator, int denominator)
{
    // The wanted values are compared after they are held to their limits: asking for 500 BPM when
    // the tempo is already 300 changes nothing and prints nothing.
    if (std::abs (toTempo (bpm) - tempo.projectTempo) < sameTempoWithinBpm
        && toMeterPart (numerator) == tempo.meterNumerator && toMeterPart (denominator) == tempo.meterDenominator)
        return;

    holdTempo (bpm, numerator, denominator);
    writeState();
    renderClickTrack();
}

void Metronome::setSubdivision (ClickSubdivision wanted)
{
    subdivision = toSubdivision ((int) wanted);
    writeState();
    renderClickTrack();
}

void Metronome::setClickSettings (double bpm, int numerator, int denominator, ClickSubdivision wanted)
{
    // Tempo and subdivision are both set before the one print; calling the two other setters could
    // print twice.
    holdTempo (bpm, numerator, denominator);
    subdivision = toSubdivision ((int) wanted);
    writeState();
    renderClickTrack();
}

void Metronome::setClickTrack (bool on)
{
    if (on)
    {
        writeState();
        printClick();
    }
    else if (auto* click = reel.getClickTrack())
    {
        // Declared before the suspension and so destroyed after it: the click's memory is freed
        // once the engine is running again.
        TapeBuffer freedAfterwards;
        const ScopedSuspension suspension (locks);
        click->getBuffer().swapWith (freedAfterwards);
        reel.removeClickTrack();
    }
}

void Metronome::renderClickTrack()
{
    if (reel.hasClickTrack())
        printClick();
}

void Metronome::readState()
{
    const Tempo initial;

    const auto readMeterPart = [this] (const juce::Identifier& id, int fallback)
    {
        const int part = state.getProperty (id, fallback);
        // A stored part beyond its limits is replaced, not clamped: 100 gives the fallback, not
        // 64.
        return part == toMeterPart (part) ? part : fallback;
    };

    const double bpm = state[tempoId];
    // A missing tempo reads as 0 and gets the default, but a positive one is only clamped, so 10
    // becomes 20.
    holdTempo (bpm > 0.0 ? bpm : initial.projectTempo.get(), readMeterPart (numeratorId, initial.meterNumerator),
               readMeterPart (denominatorId, initial.meterDenominator));
    subdivision = toSubdivision (state[subdivisionId]);
}

void Metronome::holdTempo (double bpm, int numerator, int denominator) noexcept
{
    tempo.projectTempo = toTempo (bpm);
    tempo.meterNumerator = toMeterPart (numerator);
    tempo.meterDenominator = toMeterPart (denominator);
}

void Metronome::writeState()
{
    // No undo manager is passed, so these changes are not steps that can be undone.
    state.setProperty (tempoId, tempo.projectTempo.get(), nullptr);
    state.setProperty (numeratorId, tempo.meterNumerator.get(), nullptr);
    state.setProperty (denominatorId, tempo.meterDenominator.get(), nullptr);
    state.setProperty (subdivisionId, (int) getSubdivision(), nullptr);
}

void Metronome::printClick()
{
    TapeBuffer tape;

    // When the memory cannot be had, nothing has been touched yet and the old click stays.
    if (! tape.allocate (reel.getLengthSamples()))
        return;

    const ClickPattern pattern { tempo.projectTempo, tempo.meterNumerator, tempo.meterDenominator, subdivision,
                                 status.zeroOffsetSeconds };
    // The slow part happens before the engine is suspended, which leaves little more than a swap
    // for the time it stands still.
    pattern.printOnto (tape, reel.getSampleRate());

    // `tape` is older than this suspension. After the swap it holds the old click, which is
    // therefore freed only when the suspension is over.
    const ScopedSuspension suspension (locks);

    // A device that restarted meanwhile may have laid the reel out anew.
    if (reel.addClickTrack() && tape.getLength() == reel.getLengthSamples())
        reel.getClickTrack()->getBuffer().swapWith (tape);
}
} // namespace corvan
