/*
 * Puts the sections of the skin editor into one window, above a scrolling list of images. The
 * component holds the shared `SkinManager` and hands it to each section; when the manager
 * broadcasts a change, all of them read their values again. A change made in one section, or
 * outside the window, therefore reaches the others without the sections knowing of each other.
 */
#include "appearance/designer/SkinEditorWindow.h"

#include "appearance/designer/SkinColoursSection.h"
#include "appearance/designer/SkinFilesSection.h"
#include "appearance/designer/SkinFramingSection.h"
#include "appearance/designer/SkinImageList.h"
#include "appearance/designer/SkinOptionsSection.h"

namespace corvan
{
namespace
{
class SkinEditorComponent : public juce::Component, private juce::ChangeListener
{
public:
    explicit SkinEditorComponent (const juce::String& siteAddress) : options (*skin, siteAddress)
    {
        for (auto* part : std::initializer_list<Component*> { &files, &options, &framing, &colours, &viewport })
            addAndMakeVisible (part);

        // The list is a member, so the viewport must not delete it.
        viewport.setViewedComponent (&images, false);
        viewport.setScrollBarsShown (true, false);
        setOpaque (true);
        // Setting the size calls `resized`, which lays out the children.
        setSize (960, 742);

        refreshFromSkin();
        skin->addChangeListener (this);
    }

    // The manager is shared and can outlive this component, so it must not keep a pointer to it.
    ~SkinEditorComponent() override { skin->removeChangeListener (this); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (designer::panelColour);
        g.setColour (juce::Colours::white.withAlpha (0.1f));
        g.fillRect (0, panelHeight - 1, getWidth(), 1);
    }

    void resized() override
    {
        auto y = 0;

        // Places a section under the one before it and moves `y` to its bottom edge, so the order
        // of the calls is the order on the screen.
        const auto stack = [&] (auto& section, int gapAbove)
        {
            section.setBounds (margin, y + gapAbove, getWidth() - 2 * margin, section.height);
            y = section.getBottom();
        };

        stack (files, 10);
        stack (options, 8);
        stack (framing, 10);
        stack (colours, 12);

        viewport.setBounds (getLocalBounds().withTrimmedTop (panelHeight));
        // The scroll bar's width is left out, so that it does not cover the ends of the rows.
        images.layoutRows (getWidth() - viewport.getScrollBarThickness());
    }

private:
    // The image list starts at `panelHeight`, so the stacked sections must end above it. The gaps
    // take 40, the files 60 and the colours 288, which leaves 206 for the options and the framing.
    // A change to a section's height needs a change here.
    static constexpr int margin = 12, panelHeight = 594;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { refreshFromSkin(); }

    void refreshFromSkin()
    {
        files.refreshFromSkin();
        options.refreshFromSkin();
        framing.refreshFromSkin();
        colours.refreshFromSkin();
        images.refreshFromSkin();
    }

    // Declared before the sections, which hold references into it: it is made first and destroyed
    // last.
    const std::shared_ptr<SkinManager> skin = getSkinManager();
    designer::SkinFilesSection files { *skin };
    designer::SkinOptionsSection options;
    designer::SkinFramingSection framing { *skin };
    designer::SkinColoursSection colours { *skin };
    designer::SkinImageList images { *skin };
    juce::Viewport viewport;
    juce::TooltipWindow tooltips { this };
};
} // namespace

SkinEditorWindow::SkinEditorWindow (const juce::String& siteAddress)
    : ToolWindow ({ .title = "Custom Skin", .background = designer::panelColour, .buttons = allButtons })
{
    // The window owns the component and takes its size from it.
    setContentOwned (new SkinEditorComponent (siteAddress), true);
    setResizable (true, false);
    limits.setSizeLimits (910, 380, 1400, 1400);
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
