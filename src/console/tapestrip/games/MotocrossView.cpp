/*
 * Renders a whole frame of the motocross game: the title screen alone, or the course with the
 * status line, the bars and an overlay on top. The game's screen value selects the path, and
 * nothing here alters the game. The helpers share one ScopeScreen made for the frame, and place
 * their text and boxes by fractions of its height.
 */
#include "console/tapestrip/games/MotocrossView.h"

#include "appearance/Fonts.h"
#include "console/tapestrip/games/MotocrossCourse.h"

namespace corvan
{
namespace
{
using Screen = TapeMotocrossGame::Screen;

constexpr float margin = 8.0f;

juce::Font headlineFont (const ScopeScreen& screen)
{
    return monoFont (screen.sized (0.24f, 14.0f, 32.0f));
}

// A translucent sheet over what is already drawn, so the race stays faintly visible behind the
// text. It must come before the text it is to set off.
void darken (const ScopeScreen& screen, float amount)
{
    screen.g.setColour (ScopeScreen::ground.withAlpha (amount));
    screen.g.fillRect (screen.area);
}

void drawTitle (const ScopeScreen& screen, int highScore)
{
    const auto small = monoFont (screen.sized (0.095f, 8.0f, 17.0f), juce::Font::plain);

    screen.drawLogo ({ "TAPE MOTOCROSS", std::max (0.36f * screen.area.getHeight(), 18.0f), 0.24f, 0.78f });

    screen.writeLine ("DROP THE GATE  -  PRESS SPACE", monoFont (screen.sized (0.115f, 10.0f, 21.0f)),
                      phosphorGreen.withAlpha (0.9f), 0.48f);
    screen.writeLine ("W/S LANE (LEAN IN AIR)   D THROTTLE   SPACE TURBO   ESC EXIT", small,
                      phosphorGreen.withAlpha (0.75f), 0.62f);
    screen.writeLine ("LAND FLAT OR YOU CRASH  -  TURBO COOKS THE ENGINE  -  RIDE THE BLUE ARROWS TO COOL", small,
                      warningAmber.withAlpha (0.8f), 0.74f);

    // Without a score to beat, the line is left out.
    if (highScore > 0)
        screen.writeLine ("HIGH SCORE " + juce::String (highScore), small, phosphorGreen.withAlpha (0.6f), 0.86f);
}

void drawTopLine (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    const auto font = monoFont (screen.sized (0.115f, 9.0f, 20.0f));
    const auto box = screen.area.reduced (margin, 0.0f).withTop (screen.down (0.015f)).withBottom (screen.down (0.15f));
    // In the last six seconds the time blinks amber for the first half of every 0.5 s: amber at
    // 10.1 s elapsed, green at 10.3 s.
    const auto warns = game.secondsLeft < 6.0f && std::fmod (game.elapsedSeconds, 0.5f) < 0.25f;

    screen.write ("LVL " + juce::String (game.level), font, phosphorGreen, box, juce::Justification::centredLeft);
    // Rounded up, so 0.4 s left still reads 1, and 0 shows only when no time remains.
    screen.write ("TIME " + juce::String ((int) std::ceil (game.secondsLeft)), font,
                  warns ? warningAmber : phosphorGreen, box);
    screen.write ("SCORE " + juce::String (game.score) + "   HI "
                      + juce::String (std::max (game.highScore, game.score)),
                  font, phosphorGreen, box, juce::Justification::centredRight);
}

void drawBar (const ScopeScreen& screen, juce::Rectangle<float> row, const juce::String& label, float level,
              juce::Colour colour)
{
    // The row comes by value, so cutting the label off it leaves the caller's row alone. What
    // remains is the frame of the bar.
    const auto labelBox = row.removeFromLeft (std::clamp (0.05f * screen.area.getWidth(), 26.0f, 46.0f));

    screen.write (label, monoFont (screen.sized (0.08f, 7.0f, 13.0f), juce::Font::plain),
                  phosphorGreen.withAlpha (0.75f), labelBox, juce::Justification::centredLeft);

    screen.g.setColour (colour.withAlpha (0.45f));
    screen.g.drawRect (row, 0.8f);
    screen.g.setColour (colour);
    // The level is capped at 1, so a bike beyond the finish cannot push the bar out of its frame.
    screen.g.fillRect (row.withWidth (row.getWidth() * std::min (level, 1.0f)));
}

void drawBars (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    const auto& area = screen.area;
    // On a strip 400 wide each bar, with its label, takes 188 - 8 = 180. The row between the
    // margins is 384, which leaves a gap of 24 in the middle.
    const auto height = std::max (0.065f * area.getHeight(), 4.0f), width = 0.47f * area.getWidth() - margin;
    auto row = area.reduced (margin, 0.0f).withY (screen.down (0.175f)).withHeight (height);

    // Each call cuts its piece off row itself, so the second bar is taken from what the first has
    // left.
    drawBar (screen, row.removeFromLeft (width), "TEMP", game.bike.temperature,
             game.bike.temperature > 0.75f ? warningAmber : phosphorGreen);
    drawBar (screen, row.removeFromRight (width), "DIST", game.bike.distance / game.track.length, phosphorGreen);
}

void drawLevelCleared (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    const auto small = monoFont (screen.sized (0.12f, 9.0f, 19.0f), juce::Font::plain);

    darken (screen, 0.72f);
    screen.writeLine ("LEVEL " + juce::String (game.level) + " CLEARED", headlineFont (screen), phosphorGreen, 0.28f);
    // The note about the bonus appears only for a level ridden without a single wipeout.
    screen.writeLine ("SCORE " + juce::String (game.score) + (game.wipeouts == 0 ? "   CLEAN RUN BONUS" : ""), small,
                      phosphorGreen.withAlpha (0.85f), 0.54f);
    screen.writeLine ("SPACE FOR LEVEL " + juce::String (game.level + 1), small, phosphorGreen.withAlpha (0.7f), 0.7f);
}

void drawOutOfTime (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    const auto font = monoFont (screen.sized (0.12f, 9.0f, 19.0f));
    const juce::String score (game.score);

    darken (screen, 0.78f);
    screen.writeLine ("OUT OF TIME", headlineFont (screen), warningAmber, 0.26f);

    // A new record gets its own line, as score and best would otherwise show the same figure
    // twice.
    if (game.hasNewHighScore)
        screen.writeLine ("NEW HIGH SCORE  " + score, font, juce::Colours::white, 0.52f);
    else
        screen.writeLine ("SCORE " + score + "   BEST " + juce::String (game.highScore), font, phosphorGreen, 0.52f);

    screen.writeLine ("REACHED LEVEL " + juce::String (game.level) + "  -  SPACE TO RESTART",
                      monoFont (screen.sized (0.11f, 9.0f, 18.0f), juce::Font::plain), phosphorGreen.withAlpha (0.7f),
                      0.68f);
}

/** The end of a level comes first: the bike stands still then, so a banner of its own would never go. */
void drawOverlay (const ScopeScreen& screen, const TapeMotocrossGame& game)
{
    const auto bannerFont = monoFont (screen.sized (0.24f, 14.0f, 34.0f));

    // At most one overlay shows. When the bike is both wiped out and overheated, the wipeout wins.
    if (game.screen == Screen::levelCleared)
        drawLevelCleared (screen, game);
    else if (game.screen == Screen::outOfTime)
        drawOutOfTime (screen, game);
    else if (game.bike.wipeoutSeconds > 0.0f)
        screen.writeOver ("WIPEOUT", bannerFont, warningAmber, screen.area);
    else if (game.bike.overheatSeconds > 0.0f)
        screen.writeOver ("ENGINE OVERHEATED", bannerFont, warningAmber, screen.area);
}
} // namespace

void renderMotocross (juce::Graphics& g, const TapeMotocrossGame& game, juce::Rectangle<float> area)
{
    const ScopeScreen screen (g, area);

    // The title stands alone, so no course or gauges are drawn beneath it.
    if (game.screen == Screen::title)
        return drawTitle (screen, game.highScore);

    drawMotocrossCourse (screen, game);
    drawTopLine (screen, game);
    drawBars (screen, game);
    // Has to come last: the sheets that end a level are meant to dim the course, the status line
    // and the bars together.
    drawOverlay (screen, game);
}
} // namespace corvan
