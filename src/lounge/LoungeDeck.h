#pragma once

#include "lounge/LoungeWorker.h"

#include <juce_graphics/juce_graphics.h>

/** The lounge page's tape deck, drawn from the page's size and the player's state alone. The design canvas is
    1920 x 1080, scaled to fit and centred.
*/
namespace corvan
{
/** "01:15" for 75.9 s; minutes go past 99. */
juce::String formatLoungeTime (double seconds);

float loungeScale (int width, int height);

/** Supply and take-up: 68 s when full and 22 s when empty. A tape of no length counts as a minute long. */
std::pair<float, float> loungePackRadii (double positionSeconds, double durationSeconds, float scale);

juce::String loungeUsersText (const juce::Array<LoungeOnlineUser>&);

/** The five keys under the deck, left to right: return to zero, back, stop, play, forward. */
std::array<juce::Rectangle<int>, 5> loungeDeckKeys (int width, int height);

struct LoungeDeckScene
{
    int width = 0, height = 0;
    juce::Image background, reelFlange;
    double positionSeconds = 0.0, durationSeconds = 0.0;
    bool busy = false;
    float reelAngle = 0.0f, armSwing = 0.0f;
    juce::Array<LoungeOnlineUser> users;
};

void paintLoungeDeck (juce::Graphics&, const LoungeDeckScene&);
} // namespace corvan
