/*
 * Ties the controls of one aux return to the engine, and paints the captions, slot and unity mark
 * around them. The controls are members here but children of the console component, so this class
 * is no component itself and has to be told when to place, refresh and paint. Painting derives its
 * positions from the controls' bounds, so place has to come before it.
 */
#include "console/page/AuxReturnControls.h"

#include "appearance/ClipReach.h"
#include "appearance/Fonts.h"
#include "appearance/skins/ChassisGround.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
AuxReturnControls::AuxReturnControls (int auxIndex, Engine& engine, juce::Component& console)
    : aux (auxIndex),
      automation (engine.automation),
      fader (engine.parameters, engine.automation)
{
    autoButton.onModeChosen = [this] (AutomationMode mode) { automation.setAutomationMode (channel, mode); };
    muteButton.attachTo (engine.parameters.auxMute (aux));
    // The fader and the automation go by channel, where returns follow the tracks: aux 0 is
    // channel maxTracks. The mute and pan parameters go by the aux number.
    fader.bindToChannel (channel);
    panKnob.attachTo (engine.parameters.auxPan (aux), valueTexts::pan);
    panKnob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff3498db));

    // The console does not own these; as members they leave it when this object is destroyed.
    for (auto* control : std::initializer_list<juce::Component*> { &autoButton, &muteButton, &fader, &panKnob })
        console.addAndMakeVisible (control);

    refresh();
}

void AuxReturnControls::place (const geometry::AuxReturnLayout& layout)
{
    autoButton.setBounds (layout.automation);
    muteButton.setBounds (layout.mute);
    fader.setBounds (layout.fader);
    panKnob.setBounds (layout.pan);
}

void AuxReturnControls::refresh()
{
    // Read from the lanes each time, so a mode set elsewhere shows too.
    autoButton.show (automation.getAutomationMode (channel));
}

void AuxReturnControls::paint (juce::Graphics& g)
{
    // The captions hang on the controls. A key at 100, 200 and 40 wide puts the title at 90, 180
    // and 60 wide.
    const auto title = autoButton.getBounds().expanded (10, 0).translated (0, -20).withHeight (15);
    const auto panCaption = fader.getBounds().withY (fader.getBottom() + 4).withHeight (12);

    if (! clipReaches (g, title.getUnion (panCaption)))
        return;

    const auto* flat = minimalLook();
    // The slot goes first, so the unity mark lies over it. The fader is a child and paints its cap
    // later, on top of both.
    drawFaderSlot (g, fader.getBounds(), flat != nullptr ? 4.0f : 8.0f);
    UnityMark::of (fader).draw (g, unityMarkColour (flat));

    g.setColour (flat != nullptr
                     ? unityMarkColour (flat)
                     : readableOnChassis (*fader.getParentComponent(), title,
                                          skinColour (SkinColourSlot::sectionLabel, juce::Colours::orange)));
    g.setFont (boldFont (11.0f));
    g.drawText ("AUX " + juce::String (aux + 1), title, juce::Justification::centred, false);

    g.setColour (flat != nullptr ? flat->palette.cDark
                                 : skinColour (SkinColourSlot::knobCaption, juce::Colours::lightgrey.withAlpha (0.6f)));
    g.setFont (boldFont (9.0f));
    g.drawText ("PAN", panCaption, juce::Justification::centred, false);
}

void drawFaderSlot (juce::Graphics& g, juce::Rectangle<int> fader, float width)
{
    constexpr auto inset = 8.0f;
    // The slot ends 8 pixels inside the fader at the top and bottom, so a fader 200 high gets a
    // slot of 184.
    const auto slot = fader.toFloat().withSizeKeepingCentre (width, (float) fader.getHeight() - 2.0f * inset);

    if (const auto* flat = minimalLook())
    {
        g.setColour (flat->palette.cSlot);
        g.fillRoundedRectangle (slot, 2.0f);
        return;
    }

    g.setColour (juce::Colour (0xff080808));
    // A radius of half the width rounds the ends fully.
    g.fillRoundedRectangle (slot, width / 2.0f);
    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.drawRoundedRectangle (slot, width / 2.0f, 1.0f);
}
} // namespace corvan
