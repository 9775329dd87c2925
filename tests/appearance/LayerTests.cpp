#include "appearance/ClipReach.h"
#include "appearance/ScaledImages.h"
#include "appearance/SpinningPicture.h"
#include "appearance/TiledBuffer.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** The largest difference in any channel between two opaque pictures of the same size. */
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);

            for (auto [one, other] :
                 { std::pair { p.getRed(), q.getRed() }, { p.getGreen(), q.getGreen() }, { p.getBlue(), q.getBlue() } })
                largest = std::max (largest, std::abs ((int) one - (int) other));
        }
    }

    return largest;
}

/** How many pixels differ by more than a quarter of the range in some channel. */
int pixelsThatDiffer (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += largestDifference (a.getClippedImage ({ x, y, 1, 1 }), b.getClippedImage ({ x, y, 1, 1 })) > 64;

    return count;
}

/** A disc with a mark near its rim, so that any turn shows. */
juce::Image markedDisc()
{
    juce::Image disc (juce::Image::ARGB, 200, 200, true);
    juce::Graphics g (disc);
    g.setColour (juce::Colours::lightgrey);
    g.fillEllipse (0.0f, 0.0f, 200.0f, 200.0f);
    g.setColour (juce::Colours::darkred);
    g.fillRect (90.0f, 4.0f, 20.0f, 40.0f);
    return disc;
}

/** Paints stripes of many colours, and counts its paints. */
struct Stripes : juce::Component
{
    void paint (juce::Graphics& g) override
    {
        ++paints;

        for (int y = 0; y < getHeight(); y += 3)
        {
            g.setColour (juce::Colour ((juce::uint8) (shade + y), (juce::uint8) (2 * y), (juce::uint8) (255 - y)));
            g.fillRect (0, y, getWidth(), 3);
        }
    }

    int paints = 0;
    juce::uint8 shade = 0;
};

/** What the parent shows through a clip of many small rectangles, as a frame of moving parts leaves it. */
juce::Image paintThroughManyHoles (juce::Component& parent)
{
    juce::Image frame (juce::Image::RGB, parent.getWidth(), parent.getHeight(), true);
    juce::Graphics g (frame);

    for (int x = 0; x < parent.getWidth(); x += 50)
        g.excludeClipRegion ({ x, 0, 10, parent.getHeight() });

    g.excludeClipRegion ({ 0, 100, parent.getWidth(), 7 });
    parent.paintEntireComponent (g, true);
    return frame;
}
} // namespace

TEST (SpinningPicture, StandsWithinAPixelOfAPictureTurnedAfresh)
{
    const auto disc = markedDisc();
    const juce::Rectangle<float> area (20.0f, 30.0f, 170.0f, 170.0f);
    SpinningPicture reel;

    const auto onCard = [] (auto draw)
    {
        juce::Image card (juce::Image::RGB, 220, 230, true);
        juce::Graphics g (card);
        g.fillAll (juce::Colours::white);
        draw (g);
        return card;
    };

    // In both directions and past a whole turn. A copy stands up to half a step away, which moves only the mark's
    // edges; a turn the wrong way or about another point would move the whole mark.
    for (auto turns : { 0.0f, 0.25f, 1.0f / 3.0f, -0.125f, 1.5f })
    {
        const auto angle = turns * juce::MathConstants<float>::twoPi;
        const auto fresh = onCard (
            [&] (juce::Graphics& g)
            {
                g.addTransform (juce::AffineTransform::rotation (angle, area.getCentreX(), area.getCentreY()));
                drawShrunk (g, disc, area);
            });
        const auto copied = onCard ([&] (juce::Graphics& g) { reel.draw (g, disc, area, angle); });

        EXPECT_LT (pixelsThatDiffer (fresh, copied), 150) << turns;
    }
}

TEST (TiledBuffer, ShowsWhatTheComponentPaintsThroughAClipOfManyRectanglesAndRedrawsOnlyWhenAskedTo)
{
    juce::Component plainParent, bufferedParent;
    Stripes plain, buffered;

    for (auto [parent, stripes] : { std::pair { &plainParent, &plain }, { &bufferedParent, &buffered } })
    {
        parent->setSize (300, 400);
        parent->addAndMakeVisible (*stripes);
        stripes->setOpaque (true);
        stripes->setBounds (7, 5, 290, 390);
    }

    TiledBuffer::attachTo (buffered);
    EXPECT_EQ (largestDifference (paintThroughManyHoles (plainParent), paintThroughManyHoles (bufferedParent)), 0);
    EXPECT_EQ (buffered.paints, 1);

    plain.shade = buffered.shade = 90;
    EXPECT_GT (largestDifference (paintThroughManyHoles (plainParent), paintThroughManyHoles (bufferedParent)), 0);
    EXPECT_EQ (buffered.paints, 1);

    buffered.repaint();
    EXPECT_EQ (largestDifference (paintThroughManyHoles (plainParent), paintThroughManyHoles (bufferedParent)), 0);
    EXPECT_EQ (buffered.paints, 2);

    // As the face is, while the tape room shows.
    for (auto visible : { true, false, true })
        bufferedParent.setVisible (visible);

    EXPECT_EQ (largestDifference (paintThroughManyHoles (plainParent), paintThroughManyHoles (bufferedParent)), 0);
    EXPECT_EQ (buffered.paints, 2);
}
TEST (ClipReach, SeesTheGapBetweenFarPlacesThatChangedOnAScaledCanvas)
{
    juce::Image frame (juce::Image::RGB, 400, 300, true);
    juce::Graphics g (frame);
    g.excludeClipRegion ({ 20, 0, 360, 300 });
    g.addTransform (juce::AffineTransform::scale (0.86f));

    const juce::Rectangle between (100, 100, 50, 50), left (5, 100, 10, 10), right (450, 100, 10, 10);
    EXPECT_FALSE (clipReaches (g, between));
    EXPECT_TRUE (clipReaches (g, left) && clipReaches (g, right));
}
} // namespace corvan::test
