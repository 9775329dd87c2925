#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Linked into the tests of the layers that draw. Their windows and alerts cannot be made without a display, and the
// framework ends the process when one is asked for its place on a screen that is not there.

namespace
{
class NeedsADisplay : public testing::Environment
{
public:
    void SetUp() override
    {
        const juce::ScopedJuceInitialiser_GUI gui;

        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            FAIL() << "These tests open windows, but no display could be opened (DISPLAY is '"
                   << juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).toStdString()
                   << "'). scripts/test gives them one of their own.";
    }
};

[[maybe_unused]] const auto* const registered = testing::AddGlobalTestEnvironment (new NeedsADisplay);
} // namespace
