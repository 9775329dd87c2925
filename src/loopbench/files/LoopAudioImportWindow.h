#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "appearance/widgets/ToolWindow.h"
#include "engine/loop/LoopBenchHost.h"
#include "loopbench/files/LoopImportSection.h"

namespace corvan
{
/** What the import asks of the bench's window: to hear a section before it is loaded, and to hear of the load. */
struct LoopImportLinks
{
    std::function<void()> onLoaded;

    /** The audio plays round and round until stopped. */
    std::function<void (juce::AudioBuffer<float>)> onPreviewStart;
    std::function<void()> onPreviewStop;

    /** In frames from the section's start; -1 when nothing plays. */
    std::function<int()> previewPosition;
};

/** "IMPORT AUDIO": an overview of a decoded file, on which the user drags out the section that becomes the bench's
    loop, hears it, and loads it in stereo or summed to mono. Message thread.
*/
class LoopAudioImportComponent : public juce::Component, private juce::Timer
{
public:
    static constexpr int width = 760, height = 476;

    LoopAudioImportComponent (LoopBenchHost&, LoopImportSection, const juce::String& fileName, LoopImportLinks);

    /** Stops a preview. */
    ~LoopAudioImportComponent() override;

    const LoopImportSection& getSection() const noexcept { return section; }
    juce::Rectangle<int> getOverviewArea() const noexcept { return overviewArea; }
    bool isPreviewing() const noexcept { return previewing; }

    /** Called after LOAD TO LOOP and CANCEL, from within the key's click. */
    std::function<void()> onClose;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void timerCallback() override { repaint(); }

    void setupKey (juce::TextButton&, std::function<void()> action);
    bool sumsToMono() const { return sumMonoKey.getToggleState(); }
    void startPreview();
    void stopPreview();
    void restartPreview();
    void loadToLoop();
    void close();

    void paintOverview (juce::Graphics&) const;
    juce::String describeLength() const;

    LoopBenchHost& host;
    LoopImportSection section;
    const juce::String fileName;
    const LoopImportLinks links;
    bool previewing = false;

    ConsoleButtonLook keyLook;
    juce::TextButton stereoKey { "STEREO" }, sumMonoKey { "SUM MONO" }, playKey { "PLAY" }, loadKey { "LOAD TO LOOP" },
        cancelKey { "CANCEL" };
    juce::Rectangle<int> overviewArea, lengthArea;
};

/** "Import Audio to Loop". It closes itself on a later turn of the message loop, once its content is done. */
class LoopAudioImportWindow : public ToolWindow
{
public:
    LoopAudioImportWindow (LoopBenchHost&, LoopImportSection, const juce::String& fileName, LoopImportLinks);
    ~LoopAudioImportWindow() override;

    LoopAudioImportComponent& getContent() noexcept { return content; }

private:
    LoopAudioImportComponent content;
};
} // namespace corvan
