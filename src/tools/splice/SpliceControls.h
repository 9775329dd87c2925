#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "tools/splice/SpliceBenchPalette.h"
#include "tools/splice/SpliceView.h"
#include "tools/splice/ValueBar.h"

namespace corvan
{
/** The keys, sliders and labels of the splice bench. What they do is for their owner to fill in. */
class SpliceControls
{
    /** First, so that it outlasts the keys. */
    ConsoleButtonLook keyLook;

public:
    explicit SpliceControls (juce::Component& parent);

    void layOut (const SpliceLayout&);
    void applyControlColours (const SpliceBenchPalette&);

    /** Shows the tool, the viewed track and the name of Reel B. */
    void follow (const SpliceBench&, const SpliceView&);

    ScrambleOptions getScrambleOptions() const;

    /** Opens the menu of tracks under the VIEW key. `onChosen` gets no track for the mix, and is not called once the
        controls have gone.
    */
    void showViewMenu (int numTracks, std::optional<int> viewTrack, std::function<void (std::optional<int>)> onChosen);

    juce::TextButton stop { "Stop" }, play { "Play" }, reverse { "Reverse" }, cut { "Cut" }, spliceIn { "Splice In" };
    juce::TextButton undo { "Undo" }, deselect { "Deselect" }, scramble { "SCRAMBLE" };
    juce::TextButton loadReelB { "Load Reel B" }, grabClip { "Grab -> Clip" };
    juce::TextButton flip { "Flip" }, varispeed { "Varispeed" }, clean { "Clean" }, signal { "Signal" };
    juce::TextButton hand { "HAND" }, scissors { "SCISSORS" }, select { "SELECT" };
    juce::TextButton zoomOut { "-" }, zoomIn { "+" }, viewKey { "VIEW" }, help { "?" };

private:
    struct LabelledSlider
    {
        void addTo (juce::Component& parent, const juce::String& name, const juce::String& tooltip);

        juce::Label label;
        ValueBar slider;
    };

    struct Key
    {
        juce::TextButton& button;
        SpliceLayout::Area SpliceLayout::*area;
        const char* tooltip = "";
    };

    std::vector<Key> listKeys();

    /** The inks of the sliders' values, for the colours and the place they have. */
    void colourValues();

    const std::vector<Key> keys = listKeys();
    LabelledSlider pieces, chaos;
    juce::Label reelBName;

    SpliceBenchPalette coloured;
    SpliceLayout::Area bottomPanel;
};
} // namespace corvan
