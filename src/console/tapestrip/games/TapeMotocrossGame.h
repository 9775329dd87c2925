#pragma once

#include "console/tapestrip/games/MotocrossTrack.h"

#include <juce_core/juce_core.h>

namespace corvan
{
struct MotocrossInput
{
    bool up = false, down = false, throttle = false, turbo = false, start = false;
};

/** The rules of the motocross race: reach the finish in time, land level, and do not cook the engine. */
class TapeMotocrossGame
{
public:
    enum class Screen
    {
        title,
        riding,
        levelCleared,
        outOfTime
    };

    /** Distances are metres, heights are sizes of the bike, and a negative pitch lifts its nose. */
    struct Bike
    {
        int targetLane = 2;
        float lanePosition = 2.0f;

        float distance = 4.0f, speed = 0.0f;
        float height = 0.0f, verticalVelocity = 0.0f, pitch = 0.0f;
        bool airborne = false, onRamp = false;

        /** From -1 to 1, and from 0 to 1. */
        float wobble = 0.0f, temperature = 0.0f;

        /** What is left of each. */
        float wipeoutSeconds = 0.0f, overheatSeconds = 0.0f, landingFlashSeconds = 0.0f;
        float wipeoutSpin = 0.0f;

        int lane() const noexcept { return (int) std::lround (lanePosition); }
    };

    static constexpr float rampHeight = 0.55f;

    /** Reads the high score, and shows the title. */
    void start();

    void startLevel (int number);
    void update (float seconds, const MotocrossInput&);

    static juce::File highScorePath();
    void saveHighScore() const;

    Screen screen = Screen::title;
    int level = 1, score = 0, highScore = 0, wipeouts = 0;
    bool hasNewHighScore = false;
    float secondsLeft = 0.0f, elapsedSeconds = 0.0f;

    MotocrossTrack track;
    Bike bike;

private:
    void startRun();
    void leaveScreen();
    void endLevel (Screen);

    void race (float seconds, const MotocrossInput&);
    void tumble (float seconds);
    void coolDown (float seconds);
    void coast (float seconds, float deceleration);

    void heatEngine (float seconds, const MotocrossInput&);
    void driveOnGround (float seconds, const MotocrossInput&);
    void leanInAir (float seconds, const MotocrossInput&);
    void followGround();
    void fly (float seconds);
    void meetRivals();
    void finish();

    void comeDown();
    void crash();

    const TrackFeature* under (TrackFeature::Kind kind) const noexcept
    {
        return track.featureAt (kind, bike.lane(), bike.distance);
    }

    bool startWasDown = false, upWasDown = false, downWasDown = false;
};
} // namespace corvan
