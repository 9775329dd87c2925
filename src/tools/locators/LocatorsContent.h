#pragma once

#include "engine/Engine.h"
#include "tools/locators/LocatorRow.h"
#include "tools/locators/Locators.h"

namespace corvan
{
/** The list of the reel's locators. It keeps none of its own, so it follows a reel that is loaded under it. */
class LocatorsContent : public juce::Component, private juce::Timer
{
public:
    explicit LocatorsContent (Engine&);

    /** At the play head. Without a name it is given a number. */
    void addLocator (const juce::String& name = {});

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override { applyColours(); }

private:
    using List = std::vector<Locator>;

    void showAddMenu();
    void renameLocator (std::size_t index, const juce::String& typed);
    void goTo (std::size_t index);

    /** Does nothing when the list has become shorter than that. */
    void edit (std::size_t index, const std::function<void (List&)>& change);

    void addRow();
    void showList();
    void layOutRows();
    void applyColours();
    void timerCallback() override;

    Engine& engine;
    juce::ValueTree& reelState;
    ToolColours colours;

    ConsoleButtonLook keyLook;
    juce::TextButton addButton { "+ ADD AT PLAYHEAD", "Drop a locator at the current tape position" };
    juce::Label nowLabel;

    /** Those beyond `numShown` are hidden, not deleted: a row's own key may be what shortens the list. */
    std::vector<std::unique_ptr<LocatorRow>> rows;
    std::size_t numShown = 0;

    juce::Component rowHolder;
    juce::Viewport viewport;
};
} // namespace corvan
