/*
 * Plays the motocross game: a timed ride along a generated track with ramps, mud, bumps and
 * rivals. update() either advances the race or waits for a fresh press of start to leave a screen.
 * In a race the clock and the rivals move first, then a bike that tumbles or has overheated just
 * coasts, and otherwise it is driven, flown and tested against rivals and the finish. Speed,
 * height and pitch live in the bike, which starts afresh with each level, while the score carries
 * on through the run.
 */
#include "console/tapestrip/games/TapeMotocrossGame.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
using Kind = TrackFeature::Kind;

// A late tick is cut to this, so that even at top speed the bike moves less than 1 in a step and
// does not leap over a rival.
constexpr float longestStepSeconds = 0.05f;

constexpr float throttleSpeed = 11.0f, turboSpeed = 17.5f, topSpeed = 19.0f;
constexpr float speedInMud = 4.5f, speedOnBumps = 6.5f, slowestTakeOff = 3.0f;

constexpr float gravity = 22.0f, steepestPitch = 1.25f;
constexpr float perfectLandingPitch = 0.16f, crashLandingPitch = 0.48f;
constexpr float rivalReach = 0.85f, rivalHeight = 0.55f;

constexpr float crashSeconds = 1.5f, overheatSeconds = 2.4f, flashSeconds = 0.6f;

/** The last three are for each level reached. */
constexpr int pointsPerRival = 75, pointsPerSecondLeft = 25;
constexpr int perfectLandingPoints = 50, finishPoints = 500, cleanRunPoints = 250;

/** The share of the way to a target that is covered in one step. */
float approach (float rate, float seconds) noexcept
{
    // At a rate of 11 and a thirtieth of a second this is about 0.37. The limit of 1 keeps a long
    // step from shooting past the target.
    return std::min (rate * seconds, 1.0f);
}
} // namespace

juce::File TapeMotocrossGame::highScorePath()
{
    return settingsFolder().getChildFile ("tape_motocross_highscore.txt");
}

void TapeMotocrossGame::saveHighScore() const
{
    // Without a score there is nothing to keep, so no file is written. A failed write is ignored
    // and play goes on.
    if (highScore > 0)
        std::ignore = writeTextFile (highScorePath(), juce::String (highScore));
}

void TapeMotocrossGame::start()
{
    const auto stored = readTextFile (highScorePath()).value_or (juce::String());
    // A missing file or text that is no number counts as 0, and a number too large for an int is
    // held at its maximum.
    highScore =
        (int) std::clamp<long> (std::strtol (stored.toRawUTF8(), nullptr, 10), 0, std::numeric_limits<int>::max());

    startRun();
    // Has to follow startRun(), which sets the screen to riding. The title thus has a fresh first
    // level behind it.
    screen = Screen::title;
}

void TapeMotocrossGame::startRun()
{
    score = 0;
    hasNewHighScore = false;
    startLevel (1);
}

void TapeMotocrossGame::startLevel (int number)
{
    screen = Screen::riding;
    level = number;
    wipeouts = 0;
    // Resets speed, heat, lane and any tumble left from the level before. The score is not
    // touched, as it belongs to the run.
    bike = {};
    track = MotocrossTrack::generateTrack (level);
    secondsLeft = track.secondsAllowed;
}

void TapeMotocrossGame::update (float seconds, const MotocrossInput& input)
{
    seconds = std::clamp (seconds, 0.0f, longestStepSeconds);
    elapsedSeconds += seconds;

    // Stored at every update, also while riding. A start button held down across the finish is
    // therefore no new press, and the result screen stays until it is let go and pressed again.
    const auto startPressed = ! std::exchange (startWasDown, input.start) && input.start;

    if (screen == Screen::riding)
        race (seconds, input);
    else if (startPressed)
        leaveScreen();
}

void TapeMotocrossGame::leaveScreen()
{
    if (screen == Screen::levelCleared)
        startLevel (level + 1);
    else
        startRun();
}

void TapeMotocrossGame::endLevel (Screen next)
{
    screen = next;
    // Compared before the high score is raised, as afterwards the score could never be greater.
    hasNewHighScore |= score > highScore;
    highScore = std::max (highScore, score);
    saveHighScore();
}

void TapeMotocrossGame::race (float seconds, const MotocrossInput& input)
{
    secondsLeft = std::max (secondsLeft - seconds, 0.0f);

    for (auto& rival : track.rivals)
        rival.position += rival.speed * seconds;

    // Tested before the finish, so crossing the line in the step in which time runs out does not
    // count.
    if (secondsLeft <= 0.0f)
        return endLevel (Screen::outOfTime);

    bike.lanePosition += ((float) bike.targetLane - bike.lanePosition) * approach (11.0f, seconds);

    // Returning here skips rivals and the finish, so a tumbling bike cannot crash again, and a
    // line crossed while sliding counts once the tumble is over.
    if (bike.wipeoutSeconds > 0.0f)
        return tumble (seconds);

    if (bike.overheatSeconds > 0.0f)
        return coolDown (seconds);

    heatEngine (seconds, input);

    // The engine has just overheated. Coasting begins with the next step.
    if (bike.overheatSeconds > 0.0f)
        return;

    bike.wobble = 0.0f;

    if (bike.airborne)
        leanInAir (seconds, input);
    else
        driveOnGround (seconds, input);

    // Stored after driveOnGround() has compared them with the new input, or no press would ever be
    // noticed.
    upWasDown = input.up;
    downWasDown = input.down;
    bike.distance += bike.speed * seconds;

    if (! bike.airborne)
        followGround();

    // Not an else: followGround() may just have launched the bike off a ramp, and the flight then
    // begins in the same step.
    if (bike.airborne)
        fly (seconds);

    bike.landingFlashSeconds = std::max (bike.landingFlashSeconds - seconds, 0.0f);
    meetRivals();

    if (bike.distance >= track.length)
        finish();
}

void TapeMotocrossGame::tumble (float seconds)
{
    coast (seconds, 16.0f);
    bike.wipeoutSpin += 11.0f * seconds;
    bike.wipeoutSeconds -= seconds;

    // The bike gets up from a standstill and has to gather speed again.
    if (bike.wipeoutSeconds <= 0.0f)
        bike.wipeoutSpin = bike.speed = 0.0f;
}

void TapeMotocrossGame::coolDown (float seconds)
{
    coast (seconds, 9.0f);
    bike.overheatSeconds -= seconds;
    // A full engine cools to zero in 2.2 seconds, just before the 2.4 seconds of overheating end.
    bike.temperature = bike.overheatSeconds > 0.0f ? std::max (bike.temperature - seconds / 2.2f, 0.0f) : 0.0f;
}

void TapeMotocrossGame::coast (float seconds, float deceleration)
{
    bike.speed = std::max (bike.speed - deceleration * seconds, 0.0f);
    bike.distance += bike.speed * seconds;
}

void TapeMotocrossGame::heatEngine (float seconds, const MotocrossInput& input)
{
    const auto heating = input.turbo ? 0.3f : input.throttle ? 0.045f : 0.0f;
    // Cooling weakens with the level, down to 0.06 from level 13 on. On level 1 turbo gains 0.3 -
    // 0.13 = 0.17 a second and fills the gauge in about 6 seconds. Throttle alone heats by 0.045,
    // less than the weakest cooling, so it never overheats the engine.
    const auto cooling = std::max (0.13f - 0.006f * (float) (level - 1), 0.06f);

    bike.temperature = under (Kind::coolingArrows) != nullptr
                           ? 0.0f
                           : std::clamp (bike.temperature + (heating - cooling) * seconds, 0.0f, 1.0f);

    // In the air the gauge can stay full without the engine cutting out; that waits for the
    // ground.
    if (bike.temperature >= 1.0f && ! bike.airborne)
        bike.overheatSeconds = overheatSeconds;
}

void TapeMotocrossGame::driveOnGround (float seconds, const MotocrossInput& input)
{
    const auto target = input.turbo ? turboSpeed : input.throttle ? throttleSpeed : 0.0f;
    bike.speed += (target - bike.speed) * approach (target > bike.speed ? 2.2f : 1.7f, seconds);

    // Counts new presses, so a held key moves the bike by one lane, and up and down pressed
    // together cancel out.
    const auto laneChange = (int) (input.down && ! downWasDown) - (int) (input.up && ! upWasDown);
    bike.targetLane = std::clamp (bike.targetLane + laneChange, 0, MotocrossTrack::numLanes - 1);

    if (under (Kind::mud) != nullptr)
        bike.speed = std::min (bike.speed, speedInMud);

    if (under (Kind::bumps) != nullptr)
    {
        bike.speed = std::min (bike.speed, speedOnBumps);
        bike.wobble = std::sin (3.4f * bike.distance);
    }
}

void TapeMotocrossGame::leanInAir (float seconds, const MotocrossInput& input)
{
    const auto lean = 2.3f * (float) ((int) input.down - (int) input.up);
    // A positive pitch is nose down. The nose sinks by itself, faster once the bike is falling, so
    // the rider has to lean back with up to land level.
    const auto noseDrop = bike.verticalVelocity < 0.0f ? 0.9f : 0.35f;

    bike.speed = std::max (bike.speed - 0.25f * seconds, 0.0f);
    bike.pitch = std::clamp (bike.pitch + (lean + noseDrop) * seconds, -steepestPitch, steepestPitch);
}

void TapeMotocrossGame::followGround()
{
    const auto* ramp = under (Kind::ramp);
    const auto wasOnRamp = std::exchange (bike.onRamp, ramp != nullptr);

    if (ramp != nullptr)
    {
        // Goes from 0 at the foot to 1 at the top. Halfway up, the bike is at half the height with
        // a pitch of -0.25, nose up.
        const auto climbed = (bike.distance - ramp->start) / ramp->length;
        bike.pitch = -0.5f * climbed;
        bike.height = rampHeight * climbed;
    }
    else if (wasOnRamp && bike.speed > slowestTakeOff)
    {
        // The ramp has just ended under a fast enough bike. The height from the last step on it is
        // kept as the start of the flight; a speed of 11 gives an upward velocity of 7.1.
        bike.airborne = true;
        bike.pitch = -0.3f;
        bike.verticalVelocity = 0.5f * bike.speed + 1.6f;
    }
    else
    {
        comeDown();
    }
}

void TapeMotocrossGame::fly (float seconds)
{
    bike.verticalVelocity -= gravity * seconds;
    bike.height += bike.verticalVelocity * seconds;

    if (bike.height > 0.0f)
        return;

    // Read before comeDown() sets the pitch to zero, or every landing would look perfect.
    const auto tilt = std::abs (bike.pitch);
    comeDown();

    // A tilt of 0.1 is perfect and adds speed, 0.3 costs 14 percent of the speed, and 0.6 is a
    // crash.
    if (tilt > crashLandingPitch)
    {
        crash();
    }
    else if (tilt < perfectLandingPitch)
    {
        bike.landingFlashSeconds = flashSeconds;
        bike.speed = std::min (bike.speed + 1.6f, topSpeed);
        score += perfectLandingPoints * level;
    }
    else
    {
        bike.speed *= 0.86f;
    }
}

void TapeMotocrossGame::meetRivals()
{
    for (auto& rival : track.rivals)
    {
        if (rival.lane != bike.lane() || std::abs (rival.position - bike.distance) >= rivalReach)
            continue;

        // Clearing a rival takes more than rivalHeight; merely being airborne is not enough.
        if (! bike.airborne || bike.height <= rivalHeight)
            return crash();

        // The bike is above a rival for several steps, so the flag makes sure that the points are
        // given once.
        if (! std::exchange (rival.passed, true))
            score += pointsPerRival;
    }
}

void TapeMotocrossGame::finish()
{
    bike.distance = track.length;
    // Just whole seconds count. On level 2 with 12.7 seconds left and no wipeouts, this gives 25 *
    // 12 + 2 * 750 = 1800.
    score += pointsPerSecondLeft * (int) secondsLeft + level * (finishPoints + (wipeouts == 0 ? cleanRunPoints : 0));
    endLevel (Screen::levelCleared);
}

void TapeMotocrossGame::comeDown()
{
    bike.airborne = bike.onRamp = false;
    bike.height = bike.verticalVelocity = bike.pitch = 0.0f;
}

void TapeMotocrossGame::crash()
{
    // Puts the bike on the ground first, as a tumble does not move it up or down. Its speed is
    // kept, so it slides on while tumble() brakes it.
    comeDown();
    bike.wipeoutSeconds = crashSeconds;
    ++wipeouts;
}
} // namespace corvan
