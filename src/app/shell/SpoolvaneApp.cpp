#include "app/shell/SpoolvaneApp.h"

#include "app/SpoolvaneDelayAudioProcessorEditor.h"
#include "app/commands/CommandFamily.h"
#include "app/shell/AudioSystem.h"
#include "app/shell/CommandLine.h"
#include "app/shell/MainAppMenuBar.h"
#include "app/shell/MainWindow.h"
#include "app/shell/UpdateCheck.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/widgets/ProgressJob.h"
#include "platform/WindowEvents.h"
#include "support/SharedTimer.h"

#include <iostream>
#include <thread>

namespace corvan
{
namespace
{
/** How long a key that the framework has fetched but not read may wait at the most. */
constexpr int queuedEventsCheckMs = 100;
} // namespace

/** All that only the one running instance has. It is taken down in the reverse of this order. */
class SpoolvaneApp::Studio
{
public:
    explicit Studio (JUCEApplication& application)
    {
        processor.engine.notices.onNotice = showWarning;
        processor.installFirstRunContent();
        window.onCloseRequested = [&application] { application.systemRequestedQuit(); };
        queuedEventsCheck.start (queuedEventsCheckMs);

        if (const auto& host = processor.engine.settings.updateHost; host.isNotEmpty())
            updateCheck.emplace (host, [this] (const juce::String& notes) { processor.view.updateNotes = notes; });
    }

    ~Studio()
    {
        ProgressJob::finishAll();
        processor.editorBeingDeleted (&editor);
    }

    SpoolvaneDelayAudioProcessor processor;
    AudioSystem audio { processor };
    SpoolvaneDelayAudioProcessorEditor& editor = makeEditor();
    MainWindow window { processor.getName(), std::unique_ptr<juce::AudioProcessorEditor> (&editor) };
    MainAppMenuBar menuBar { processor, editor, editor.commands, window };
    SharedTimer queuedEventsCheck { readQueuedWindowEvents };
    std::optional<UpdateCheck> updateCheck;

    /** What a killed run left goes at the start, rather than at the next open, and never holds up the window. */
    std::jthread sweep { [library = processor.library] { library.sweepLeftOvers(); } };

private:
    /** Through the processor, so that the other views find it as its active editor. */
    SpoolvaneDelayAudioProcessorEditor& makeEditor()
    {
        processor.makeEditor = [this] { return std::make_unique<SpoolvaneDelayAudioProcessorEditor> (processor); };
        return static_cast<SpoolvaneDelayAudioProcessorEditor&> (*processor.createEditorIfNeeded());
    }
};

SpoolvaneApp::SpoolvaneApp() = default;
SpoolvaneApp::~SpoolvaneApp() = default;

void SpoolvaneApp::initialise (const juce::String& commandLine)
{
    const auto fullPath = reelPathNamedBy (commandLine).value_or (juce::File()).getFullPathName();
    instance.emplace ([this] (const juce::String& handedOver) { anotherInstanceStarted (handedOver); });

    if (const auto claim = instance->claim (fullPath); claim != SingleInstance::Claim::granted)
    {
        if (claim == SingleInstance::Claim::unanswered)
        {
            std::cerr << getApplicationName() << " is running already, but does not answer.\n";
            setApplicationReturnValue (EXIT_FAILURE);
        }

        return quit();
    }

    installFactorySkins();
    studio = std::make_unique<Studio> (*this);
    openReelFile (fullPath);
}

void SpoolvaneApp::shutdown()
{
    studio.reset();
    instance.reset();
}

void SpoolvaneApp::anotherInstanceStarted (const juce::String& commandLine)
{
    resumed();
    openReelFile (commandLine);
}

void SpoolvaneApp::systemRequestedQuit()
{
    if (studio != nullptr)
        studio->editor.commands.requestQuit (quit);
    else
        quit();
}

void SpoolvaneApp::resumed()
{
    if (studio != nullptr)
        raiseToolWindow (studio->window);
}

void SpoolvaneApp::openReelFile (const juce::String& commandLine)
{
    if (const auto file = reelPathNamedBy (commandLine); file && studio != nullptr)
        studio->editor.commands.openReelFile (*file);
}
} // namespace corvan
