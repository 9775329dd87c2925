/*
 * Lays out the desk and keeps it in step with the reel. A shared timer drives `tick`, which brings
 * the strips' availability, the aux returns, the master meter and each strip up to date while the
 * page is on screen. `resized` computes one `layout`, from which the children are placed and the
 * title and fader slot are painted, so it also runs when the look changes. Choosing a bank binds
 * the same strips to other tracks instead of building new ones.
 */
#include "console/page/StudioConsoleComponent.h"

#include "appearance/ClipReach.h"
#include "appearance/Fonts.h"
#include "appearance/skins/ChassisGround.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/widgets/Windows.h"
#include "console/MaskingTape.h"

namespace corvan
{
StudioConsoleComponent::StudioConsoleComponent (SpoolvaneDelayAudioProcessor& machine) : processor (machine)
{
    for (int position = 0; position < geometry::stripsInBank; ++position)
    {
        auto* strip = strips.add (std::make_unique<ChannelStripComponent> (position, processor));
        // The position is captured, not the track: Tab moves between neighbours on the desk,
        // whichever bank is shown.
        strip->nameLabel.onTab = [this, position] (int step) { editNeighbouringName (position, step); };
        addAndMakeVisible (strip);
    }

    addAndMakeVisible (masterMeter);
    addAndMakeVisible (rack);
    followReel();

    skin->addChangeListener (this);
    // Started last, when all that `tick` touches is in place. `ticks` is also the last member, so
    // it is destroyed before the strips and the meter that its callback uses.
    ticks.start (consoleTickMs);
}

StudioConsoleComponent::~StudioConsoleComponent()
{
    // The skin manager is shared and may outlive this page, and a broadcaster keeps plain pointers
    // to its listeners.
    skin->removeChangeListener (this);
}

void StudioConsoleComponent::showTrackBank (int firstTrack)
{
    // A bank that would run past the last track is pulled back, so every strip gets a track below
    // `maxTracks`. `track` then counts up by one from strip to strip.
    for (auto track = juce::jlimit (0, maxTracks - strips.size(), firstTrack); auto* strip : strips)
        strip->bindToTrack (track++);

    followReel();
}

void StudioConsoleComponent::setWideLayout (bool wide)
{
    if (std::exchange (wideLayout, wide) == wide)
        return;

    for (auto* strip : strips)
        strip->setForm (wide ? StripForm::wideConsole : StripForm::console);

    // The strips see to themselves in `setForm`; this is for the page's own title, whose rule
    // moves between y = 23 and 30.
    repaint();
}

void StudioConsoleComponent::refreshConsole()
{
    followReel();

    for (auto* strip : strips)
        strip->refresh();
}

void StudioConsoleComponent::closeTrackInsertWindowsOutside (juce::Point<int> screenPosition)
{
    for (auto* strip : strips)
        strip->closeInsertWindowIfOutside (screenPosition);
}

void StudioConsoleComponent::tick()
{
    if (! isOnScreen (*this))
        return;

    followReel();
    masterMeter.tick();

    for (auto* strip : strips)
        strip->tick();
}

// Runs on every visible tick. That is cheap for the strips, because JUCE's setters for enablement,
// alpha and visibility do nothing when the value is unchanged.
void StudioConsoleComponent::followReel()
{
    constexpr auto missingTrackAlpha = 0.3f;
    const auto showNames = isMaskingTapeShown (processor.engine.parameters);

    for (auto* strip : strips)
    {
        const auto exists = processor.engine.reel.hasTrack (strip->getTrackIndex());
        strip->setEnabled (exists);
        strip->setAlpha (exists ? 1.0f : missingTrackAlpha);
        strip->nameLabel.setVisible (showNames);
    }

    for (auto& auxReturn : auxReturns)
        auxReturn.refresh();
}

void StudioConsoleComponent::editNeighbouringName (int position, int step)
{
    // `OwnedArray` gives a null pointer for an index outside it, so a step of -1 from position 0,
    // or of 1 from the last strip, ends here and does not change the bank.
    auto* next = strips[position + step];

    if (next == nullptr || ! next->isEnabled())
        return;

    // Later, because the key is still in the hands of the text field that is to go.
    const auto move = [from = SafePointer (&strips[position]->nameLabel), to = SafePointer (&next->nameLabel)]
    {
        // Either label may have been deleted between the key press and this message.
        if (from == nullptr || to == nullptr)
            return;

        // `false` keeps what was typed, so the name is stored before the next editor opens.
        from.getComponent()->hideEditor (false);
        to.getComponent()->showEditor();
    };

    juce::MessageManager::callAsync (move);
}

void StudioConsoleComponent::resized()
{
    // Has to come first: the lines below and the paint methods read their places from `layout`.
    layout = geometry::consoleLayout (getWidth(), getHeight(), minimalLook() != nullptr);
    masterMeter.place (layout.masterMeter);
    rack.setBounds (layout.rack);

    for (std::size_t index = 0; auto* strip : strips)
        strip->setBounds (layout.strips[index++]);

    for (std::size_t index = 0; auto& auxReturn : auxReturns)
        auxReturn.place (layout.auxReturns[index++]);
}

void StudioConsoleComponent::paint (juce::Graphics& g)
{
    paintTitle (g);
    paintMasterFaderMarks (g);

    for (auto& auxReturn : auxReturns)
        auxReturn.paint (g);
}

void StudioConsoleComponent::paintTitle (juce::Graphics& g) const
{
    const juce::String title ("MASTER OUTPUT");
    const float scale = processor.view.mainUiTextScale;
    const auto* flat = minimalLook();
    const auto font = boldFont (14.0f * scale);
    // The narrow strips' page has its rule at y = 30 and the wide one at 23; the text's baseline
    // is 6 pixels above it, at 24 or 17.
    const auto x = layout.masterMeter.getX(), ruleY = wideLayout ? 23 : 30;
    const auto chalk = juce::Colours::white.withAlpha (0.9f);

    if (! clipReaches (g, { x, 0, font.getStringWidth (title), ruleY + 2 }))
        return;

    g.setColour (flat != nullptr ? flat->palette.cDark
                                 : readableOnChassis (*this, { x, 0, font.getStringWidth (title), ruleY },
                                                      skinColour (SkinColourSlot::sectionLabel, chalk)));
    g.setFont (font);
    g.drawSingleLineText (title, x, ruleY - 6);

    g.setColour (flat != nullptr ? flat->palette.cDark.withAlpha (0.2f) : chalk);
    g.fillRect (x, ruleY, font.getStringWidth (title), 2);
}

void StudioConsoleComponent::paintMasterFaderMarks (juce::Graphics& g)
{
    // The mark's figure stands to the left of the slot.
    if (! clipReaches (g, layout.masterFader.expanded (12, 0)))
        return;

    const auto* flat = minimalLook();
    // Where a gain of 1.0 falls on the fader's travel, worked out by the parameter's own range so
    // that the mark follows any change to it.
    const auto unity = processor.engine.parameters.masterVolume.ranged.convertTo0to1 (1.0f);

    drawFaderSlot (g, layout.masterFader, flat != nullptr ? 6.0f : 4.0f);
    UnityMark { layout.masterFader, auxReturns[0].getThumbRadius(), unity }.draw (g, unityMarkColour (flat));
}
} // namespace corvan
