/*
 * Sets up the keys, sliders and labels of the splice bench, places and colours them, and shows the
 * bench's state on them. One table ties each key to its tooltip and its rectangle in the layout;
 * the constructor and layOut both walk it. The inks of the slider values depend on the palette and
 * on where the sliders stand on the shaded panel, so a new layout and a new palette each store
 * their part and then run colourValues.
 */
#include "tools/splice/SpliceControls.h"

#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
SpliceControls::SpliceControls (juce::Component& parent)
{
    for (const auto& key : keys)
    {
        key.button.setLookAndFeel (&keyLook);
        key.button.setTooltip (key.tooltip);
        key.button.setColour (juce::TextButton::buttonColourId, stockKeyFace);
        key.button.setColour (juce::TextButton::buttonOnColourId, stockKeyFacePressed);
        key.button.setColour (juce::TextButton::textColourOffId, juce::Colours::black);

        // With the focus, a key would take Return for a second cut.
        key.button.setWantsKeyboardFocus (false);
        parent.addAndMakeVisible (key.button);
    }

    // These start switched on. For the clean key that agrees with SpliceBench::cleanSeams, which
    // also starts true.
    for (auto* toggle : { &flip, &varispeed, &clean, &signal })
    {
        toggle->setClickingTogglesState (true);
        toggle->setToggleState (true, juce::dontSendNotification);
    }

    // The starting values come from ScrambleOptions itself, so the sliders cannot drift from its
    // defaults. Each range is set before its value, because a slider confines a value to the range
    // it has at the time.
    const ScrambleOptions defaults;
    pieces.addTo (parent, "Pieces", "SCRAMBLE: how many pieces to chop the selection into.");
    pieces.slider.setRange (2.0, 24.0, 1.0);
    pieces.slider.setValue (defaults.pieces);
    chaos.addTo (parent, "Chaos", "SCRAMBLE: how wild the shuffle / transforms are.");
    chaos.slider.setRange (0.0, 1.0, 0.01);
    chaos.slider.setValue (defaults.chaos);

    reelBName.setFont (plainFont (12.0f));
    parent.addAndMakeVisible (reelBName);
}

// Each entry holds a pointer to a member of SpliceLayout rather than a rectangle, so the same
// table serves every new layout. A key left out of it would get no look, parent or bounds from
// this class.
std::vector<SpliceControls::Key> SpliceControls::listKeys()
{
    using Layout = SpliceLayout;

    return {
        { stop, &Layout::stop },
        { play, &Layout::play },
        { reverse, &Layout::reverse, "Reverse the selected piece (flip it back-to-front)." },
        { cut, &Layout::cut, "Cut out the selected piece (ripple-delete, closes the gap)." },
        { spliceIn, &Layout::spliceIn,
          "Splice the Reel-B clip in: replaces the selected piece, or inserts at the play head." },
        { undo, &Layout::undo,
          "Step back the last bench edit. Recording over the tape retires the history -- once a take is printed, the "
          "old snapshots no longer line up with what's there." },
        { deselect, &Layout::deselect },
        { scramble, &Layout::scramble,
          "SCRAMBLE: chop the SELECT region into pieces and shuffle them (musique concrete)." },
        { loadReelB, &Layout::loadReelB },
        { grabClip, &Layout::grabClip },
        { flip, &Layout::flip, "SCRAMBLE option: randomly reverse some pieces." },
        { varispeed, &Layout::varispeed, "SCRAMBLE option: randomly speed some pieces up / down (varispeed)." },
        { clean, &Layout::clean, "Edit option: crossfade splice seams so cuts don't click." },
        { signal, &Layout::signal },
        { hand, &Layout::hand },
        { scissors, &Layout::scissors },
        { select, &Layout::select, "SELECT tool: drag a region on the tape to mark it for SCRAMBLE." },
        { zoomOut, &Layout::zoomOut },
        { zoomIn, &Layout::zoomIn },
        { viewKey, &Layout::view,
          "Pick which track's waveform you're LOOKING at. This is a view only -- every edit on the bench cuts through "
          "all tracks at once, because you're splicing the physical tape, not one lane of it." },
        { help, &Layout::help, "How the Splice Bench works" },
    };
}

void SpliceControls::LabelledSlider::addTo (juce::Component& parent, const juce::String& name,
                                            const juce::String& tooltip)
{
    label.setText (name, juce::dontSendNotification);
    label.setFont (boldFont (10.0f));
    label.setJustificationType (juce::Justification::centred);
    parent.addAndMakeVisible (label);

    slider.setName (name);
    slider.setTooltip (tooltip);
    // The text box is see-through so that the value stands directly on the grounds for which
    // colourValues picks its inks.
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    parent.addAndMakeVisible (slider);
}

void SpliceControls::layOut (const SpliceLayout& layout)
{
    for (const auto& key : keys)
        key.button.setBounds (layout.*key.area);

    pieces.label.setBounds (layout.pieces.label);
    pieces.slider.setBounds (layout.pieces.slider);
    chaos.label.setBounds (layout.chaos.label);
    chaos.slider.setBounds (layout.chaos.slider);
    reelBName.setBounds (layout.reelBName);
    bottomPanel = layout.bottomPanel;
    // Comes last because it reads the new slider bounds and the new bottomPanel.
    colourValues();
}

// Estimates the ground behind each slider at its top and bottom edge, then picks one ink for the
// part of the value over the fill and another for the part beyond it.
void SpliceControls::colourValues()
{
    // The values stand in the wells on the shaded bottom panel, across the end of the slider's fill. The skinned look
    // writes them in thin monospaced type, in which nothing may read on a well of middling tone, so they are bold.
    const auto& palette = coloured;
    const auto tint = palette.mainTape.waveform.withAlpha (0.09f);
    const auto well = juce::Colours::black.withAlpha (palette.skinned ? 0.3f : 0.18f);
    const auto value = palette.valueText;

    // The plate shades from lighter at the panel's top to darker at its bottom: on a panel 100
    // high that starts at 400, y = 425 lies a quarter of the way down. The minimum height of 1
    // avoids dividing by zero before the first layout.
    const auto shadeAt = [&] (int y)
    {
        const auto proportion = (float) (y - bottomPanel.getY()) / (float) std::max (bottomPanel.getHeight(), 1);
        return palette.plate.brighter (0.1f)
            .interpolatedWith (palette.plate.darker (0.12f), juce::jlimit (0.0f, 1.0f, proportion))
            .overlaidWith (tint)
            .overlaidWith (well);
    };
    // Fits the ink to whichever end contrasts less with the value colour.
    const auto inkOn = [value] (juce::Colour top, juce::Colour bottom)
    { return readableOn (contrastOf (value, top) < contrastOf (value, bottom) ? top : bottom, value); };

    for (auto* control : { &pieces, &chaos })
    {
        const auto top = shadeAt (control->slider.getY()), bottom = shadeAt (control->slider.getBottom());

        // A fill of middling tone, on which no ink reads, is laid a little thinner.
        auto track = palette.mainTape.waveform.withAlpha (0.34f);
        auto onFill = inkOn (top.overlaidWith (track), bottom.overlaidWith (track));

        // Asks for half a point more than readableContrast at both ends. Thinning the fill changes
        // the ground, so the ink is picked anew at each step. The alpha falls from 0.34 in steps
        // of about 0.02, and the loop gives up once it is no longer above 0.2, even if the
        // contrast is still short.
        while (
            std::min (contrastOf (onFill, top.overlaidWith (track)), contrastOf (onFill, bottom.overlaidWith (track)))
                < readableContrast + 0.5
            && track.getFloatAlpha() > 0.2f)
        {
            track = track.withAlpha (track.getFloatAlpha() - 0.02f);
            onFill = inkOn (top.overlaidWith (track), bottom.overlaidWith (track));
        }

        control->slider.setColour (juce::Slider::trackColourId, track);
        control->slider.setInks (onFill, inkOn (top, bottom), palette.skinned);
    }
}

void SpliceControls::applyControlColours (const SpliceBenchPalette& palette)
{
    // The names stand on the shaded bottom panel, inside the tinted frame of the scramble controls: they must read on
    // whichever end of the shade suits them worse.
    const auto tint = palette.mainTape.waveform.withAlpha (0.09f);
    const auto name = palette.text.withAlpha (0.8f);
    const auto lighter = palette.plate.brighter (0.1f).overlaidWith (tint),
               darker = palette.plate.darker (0.12f).overlaidWith (tint);
    // Finds the ground on which the text has the least contrast.
    const auto worseOf = [] (juce::Colour text, std::initializer_list<juce::Colour> grounds)
    { return *std::ranges::min_element (grounds, {}, [text] (auto ground) { return contrastOf (text, ground); }); };
    const auto nameInk = readableOn (worseOf (name, { lighter, darker }), name);

    for (auto* control : { &pieces, &chaos })
        control->label.setColour (juce::Label::textColourId, nameInk);

    // Stored first, since colourValues reads the palette from here, and so does a later layOut.
    coloured = palette;
    colourValues();

    // The name of Reel B is plain and small, on the row's shade.
    const auto reelBName = palette.text.withAlpha (0.85f);
    // The local colour hides the label of the same name, hence the explicit this.
    this->reelBName.setColour (
        juce::Label::textColourId,
        readableOn (worseOf (reelBName, { palette.plate.brighter (0.1f), palette.plate.darker (0.12f) }), reelBName,
                    readableThinContrast));
}

// Copies the bench's state onto the controls without notifying, so that showing a state does not
// count as the user changing it.
void SpliceControls::follow (const SpliceBench& bench, const SpliceView& view)
{
    hand.setToggleState (bench.getTool() == SpliceTool::hand, juce::dontSendNotification);
    scissors.setToggleState (bench.getTool() == SpliceTool::scissors, juce::dontSendNotification);
    select.setToggleState (bench.getTool() == SpliceTool::select, juce::dontSendNotification);

    // Tracks count from 0 inside and from 1 on screen: track 0 reads "VIEW: T1".
    viewKey.setButtonText (view.viewTrack.has_value() ? "VIEW: T" + juce::String (*view.viewTrack + 1) : "VIEW: MIX");

    if (bench.getReelBLength() > 0)
        reelBName.setText ("Reel B: " + bench.getSource().getName(), juce::dontSendNotification);
}

// Leaves fadeSamples at its default, because SpliceBench::scramble fills it in from the clean
// seams setting.
ScrambleOptions SpliceControls::getScrambleOptions() const
{
    return { .pieces = (int) pieces.slider.getValue(),
             .chaos = (float) chaos.slider.getValue(),
             .flip = flip.getToggleState(),
             .varispeed = varispeed.getToggleState() };
}

void SpliceControls::showViewMenu (int numTracks, std::optional<int> viewTrack,
                                   std::function<void (std::optional<int>)> onChosen)
{
    // The menu reports 0 when it is dismissed, so real ids start at 1. Track 0 has id 2, and the
    // callback subtracts firstTrackId to get back to it. The reminder is disabled and cannot be
    // chosen.
    constexpr int mixId = 1, firstTrackId = 2, reminderId = 9999;

    juce::PopupMenu menu;
    // Taken from the parent, as the key's own look is the one made for keys.
    menu.setLookAndFeel (&viewKey.getParentComponent()->getLookAndFeel());
    menu.addSectionHeader ("View waveform");
    menu.addItem (mixId, "MIX  (all tracks summed)", true, ! viewTrack.has_value());
    menu.addSeparator();

    for (int track = 0; track < numTracks; ++track)
        menu.addItem (firstTrackId + track, "Track " + juce::String (track + 1), true, viewTrack == track);

    menu.addSeparator();
    menu.addItem (reminderId, "Edits always apply to ALL tracks", false);

    // The menu answers after this method has returned, so the callback holds its own copy of
    // onChosen. If the key has been deleted meanwhile, the SafePointer is null and the choice is
    // dropped.
    const auto answer = [key = juce::Component::SafePointer (&viewKey), onChosen] (int id)
    {
        if (key != nullptr && id != 0)
            onChosen (id == mixId ? std::nullopt : std::optional (id - firstTrackId));
    };

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (viewKey), answer);
}
} // namespace corvan
