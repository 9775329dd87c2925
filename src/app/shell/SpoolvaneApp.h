#pragma once

#include "platform/SingleInstance.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The program from start-up to shutdown. A second launch hands its command line to the first, and ends. */
class SpoolvaneApp : public juce::JUCEApplication
{
public:
    SpoolvaneApp();
    ~SpoolvaneApp() override;

    const juce::String getApplicationName() override { return "QVZ Corvan"; }
    const juce::String getApplicationVersion() override { return CORVAN_VERSION; }

    /** `SingleInstance` sees to this, since the framework's own check cannot hand anything over on Linux. */
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;
    void resumed() override;

private:
    class Studio;

    void openReelFile (const juce::String& commandLine);

    std::optional<SingleInstance> instance;
    std::unique_ptr<Studio> studio;
};
} // namespace corvan
