/*
 * Shows the state of the audio device and lets the user move the master to another pair of
 * outputs. A timer reads the device afresh at each tick and refills the pair box without
 * notifying, so only a choice by the user reaches setMasterOutputPair. That method moves the
 * tracks that follow the master, then the master itself, marks the project as changed and tells
 * the console. The box's item ids are the link between the two: an id is the pair's left channel,
 * counted from 0, plus 1.
 */
#include "settings/panel/AudioTab.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "settings/SafeAudioSetupWindow.h"
#include "settings/panel/SettingsWidgets.h"

namespace corvan
{
namespace
{
// Pair ids are odd, so 23 stands for channels 22 and 23 and the list covers 24 outputs.
constexpr int margin = 20, largestPairId = 23, statusTickMs = 500;

juce::String orNone (const juce::String& name)
{
    return name.isNotEmpty() ? name : "None";
}
} // namespace

AudioTab::AudioTab (SpoolvaneDelayAudioProcessor& owner, std::function<void()> masterMoved)
    : processor (owner),
      onMasterMoved (std::move (masterMoved))
{
    const auto text = settingsTextColour();
    const auto* minimal = minimalLook();

    addLabel (*this, title, "CURRENT DEVICE STATUS", boldFont (16.0f), text);
    addLabel (*this, status, "Checking device...", monoFont (16.0f), text.withAlpha (0.9f));
    status.setJustificationType (juce::Justification::topLeft);
    addLabel (*this, outputHeading, "MASTER MIX OUTPUT", boldFont (12.0f), text);
    addLabel (*this, warning,
              "WARNING: Changing Sample Rate will CLOSE the current reel.\nSave your work before changing settings!",
              boldFont (13.0f), juce::Colours::red);

    outputPair.setColour (juce::ComboBox::backgroundColourId,
                          minimal != nullptr ? minimal->palette.cChassis2 : settingsColours::darkField);
    outputPair.setColour (juce::ComboBox::textColourId, text);
    outputPair.onChange = [this] { setMasterOutputPair (outputPair.getSelectedId()); };
    addAndMakeVisible (outputPair);

    addKey (*this, configure, keyLook).onClick = [this]
    { openToolWindow<SafeAudioSetupWindow> (processor.deviceManager); };

    // Nothing can be paired here yet; the key is there for the remotes that are.
    addKey (*this, pairRemote, keyLook);

    updateStatus();
    startTimer (statusTickMs);
}

AudioTab::~AudioTab()
{
    configure.setLookAndFeel (nullptr);
    pairRemote.setLookAndFeel (nullptr);
}

void AudioTab::updateStatus()
{
    juce::String text = "No Audio Device Open.";
    auto* manager = processor.deviceManager;

    if (auto* device = manager != nullptr ? manager->getCurrentAudioDevice() : nullptr)
    {
        const auto setup = manager->getAudioDeviceSetup();
        const auto inputs = device->getActiveInputChannels(), outputs = device->getActiveOutputChannels();
        const auto names = device->getOutputChannelNames();

        // Silence matters here and in the selections below: a notification would run onChange and
        // mark the project as changed at every tick.
        outputPair.clear (juce::dontSendNotification);

        // A pair is listed only if both its channels are active. With channels 0 to 3 open the
        // items are 1 and 3; id 0 is not used, since a ComboBox keeps it for no selection.
        for (int right = 1; right <= largestPairId; right += 2)
            if (outputs[right - 1] && outputs[right])
                outputPair.addItem (names[right - 1] + " / " + names[right], right);

        if (outputPair.getNumItems() == 0)
        {
            outputPair.addItem ("No Stereo Outputs Available", noStereoOutputs);
            outputPair.setSelectedId (noStereoOutputs, juce::dontSendNotification);
        }
        else
        {
            // If the master's pair isn't among the active ones, the box shows the first that is,
            // but the routing stays as it was.
            const auto wanted = processor.engine.routing.masterL + 1;
            outputPair.setSelectedId (outputPair.indexOfItemId (wanted) >= 0 ? wanted : outputPair.getItemId (0),
                                      juce::dontSendNotification);
        }

        // The length in milliseconds is samples times 1000 over the rate: 512 at 48000 Hz gives
        // 10.7. A rate of 0 shows 0.0 instead of dividing.
        const auto rate = setup.sampleRate, bufferSize = (double) setup.bufferSize;
        text = "INPUT:   " + orNone (setup.inputDeviceName) + " (" + juce::String (inputs.countNumberOfSetBits())
               + " ch)\nOUTPUT:  " + orNone (setup.outputDeviceName) + " ("
               + juce::String (outputs.countNumberOfSetBits()) + " ch)\nRATE:    " + juce::String ((int) rate)
               + " Hz\nBUFFER:  " + juce::String (setup.bufferSize) + " Samples ("
               + juce::String (rate > 0.0 ? bufferSize * 1000.0 / rate : 0.0, 1) + "ms)";
    }

    if (status.getText() != text)
        status.setText (text, juce::dontSendNotification);
}

void AudioTab::setMasterOutputPair (int itemId)
{
    // This turns away the 0 of an empty box and the placeholder item.
    if (itemId < 1 || itemId >= noStereoOutputs)
        return;

    auto& routing = processor.engine.routing;
    // The old bits must be read before masterL and masterR change below. Item 3 gives 0b11 << 2,
    // which is 0b1100 for channels 2 and 3.
    const auto oldBits = routing.masterBits(), newBits = (std::uint32_t) 0b11 << (itemId - 1);

    for (auto& track : routing.tracks)
    {
        // A track follows the master when it has both old bits. Moving from item 1 to item 3 turns
        // 0b10011 into 0b11100, and the track's other output is kept. The new mask is stored in
        // one assignment, so a follower is never stored without a master pair.
        const std::uint32_t mask = track.outMap;
        const auto followsMaster = (mask & oldBits) == oldBits;
        track.outMap = (mask & ~oldBits) | (followsMaster ? newBits : 0);
    }

    routing.masterL = itemId - 1;
    routing.masterR = itemId;
    processor.engine.changes.markDirty();
    juce::NullCheckedInvocation::invoke (onMasterMoved);
}

void AudioTab::resized()
{
    auto area = getLocalBounds().reduced (margin);
    // Each strip takes at most the height that is left, so in a low panel the last ones shrink to
    // nothing first. Everything fits from 375 pixels: 335 of strips and two margins of 20.
    const auto strip = [&area] (int height) { return area.removeFromTop (std::min (height, area.getHeight())); };

    title.setBounds (strip (30));
    status.setBounds (strip (90));
    strip (5);
    outputHeading.setBounds (strip (20));
    outputPair.setBounds (strip (30).reduced (20, 0));
    strip (10);
    configure.setBounds (strip (40).reduced (40, 0));
    strip (10);
    pairRemote.setBounds (strip (40).reduced (40, 0));
    strip (10);
    warning.setBounds (strip (50));
}
} // namespace corvan
