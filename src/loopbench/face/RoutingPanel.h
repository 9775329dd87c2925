#pragma once

#include "loopbench/face/BenchParts.h"
#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
/** The INPUT and OUTPUT rows of a bench's face: what feeds the bench, which tracks record it, MONO, and MUTE SRC and
    MUTE OUT.
*/
class RoutingPanel : public BenchPanel
{
public:
    explicit RoutingPanel (BenchParts&);
    ~RoutingPanel() override;

    /** The labels and captions, and a mute for a route made elsewhere. */
    void refresh();

    void showSourceMenu (int input);
    void showRecordOntoTrackMenu (int output);

    /** What the menus do with their answers. */
    void chooseSource (int input, int itemId);
    void chooseRecordOntoTrack (int output, int itemId);

    void restyle (const BenchPalette&);
    void resized() override;

    juce::TextButton source, rightSource, mono, muteSource, outLeft, outRight, outMono, muteOutputs;
    juce::Label sourceLabel, outputLabel;

private:
    void showMenu (const std::vector<RoutingMenuItem>&, juce::Component& key, std::function<void (int)> chosen);

    BenchParts& parts;
};
} // namespace corvan
