/*
 * Builds a modal form for a new tape and turns its fields into a ReelFormat. The constructor adds
 * the fields and then shows a first size estimate. From then on a change in either choice box runs
 * estimateTapeSize(), which works from the same getFormat() that a caller reads, so the figures
 * shown belong to the reel as chosen.
 */
#include "taperoom/NewReelDialog.h"

#include "appearance/Fonts.h"
#include "engine/tape/Reel.h"

namespace corvan
{
namespace
{
constexpr auto nameField = "name", lengthField = "len", tracksField = "tracks";

constexpr double megabyte = 1024.0 * 1024.0, gigabyte = 1024.0 * megabyte;
constexpr double bytesPerSampleInMemory = 4.0, bytesPerSampleOnDisk = 2.0, alarmingMemory = 4.0 * gigabyte;

constexpr int tracksPerChoice = 8;
constexpr int rowWidth = 300, rowHeight = 30;
} // namespace

juce::String formatByteSize (double bytes)
{
    // Just below a gigabyte it still counts in megabytes: 1073741823 bytes read "1024.0 MB", one
    // more reads "1.00 GB".
    return bytes >= gigabyte ? juce::String (bytes / gigabyte, 2) + " GB" : juce::String (bytes / megabyte, 1) + " MB";
}

NewReelDialog::NewReelDialog (juce::AudioIODevice* device)
    : TapeRoomAlert ("Create New Reel", "Configure your new tape:"),
      sampleRate (sampleRateOrFallback (device != nullptr ? device->getCurrentSampleRate() : 0.0))
{
    addTextEditor (nameField, "New Tape", "Reel Name:");
    addChoice (lengthField,
               "Tape Length:", { "5 Minutes", "10 Minutes", "20 Minutes", "30 Minutes", "45 Minutes", "60 Minutes" },
               1);
    addChoice (tracksField, "Track Count:", { "8 Tracks", "16 Tracks", "24 Tracks" }, 0);

    deviceButton.setButtonText ((device != nullptr ? device->getName() : "Default Device") + "  ("
                                + juce::String (sampleRate / 1000.0, 1) + " kHz)");
    deviceButton.setTooltip ("Click to change audio device or sample rate.");
    // The dialog's rate is const, so it closes with its own answer here; another rate needs a new
    // dialog.
    deviceButton.onClick = [this] { exitModalState (changeDevice); };

    stats.setJustificationType (juce::Justification::centred);
    stats.setFont (boldFont (13.0f));

    for (auto* row : std::initializer_list<juce::Component*> { &deviceButton, &stats })
    {
        // The alert window lays out a custom component by the size it already has, so the size
        // comes first.
        row->setSize (rowWidth, rowHeight);
        addCustomComponent (row);
    }

    addConfirmAndCancel ("Create");
    estimateTapeSize();
}

juce::String NewReelDialog::getReelName() const
{
    const auto typed = getTextEditorContents (nameField).trim();
    return typed.isEmpty() ? "Untitled Tape" : typed;
}

ReelFormat NewReelDialog::getFormat() const
{
    // The box numbers its ids from 1, so "16 Tracks" has id 2 and gives 8 * 2 = 16. The length
    // goes by index, from 0.
    return { .numTracks = tracksPerChoice * getComboBoxComponent (tracksField)->getSelectedId(),
             .sampleRate = sampleRate,
             .lengthSeconds = reelSecondsForChoice (getComboBoxComponent (lengthField)->getSelectedItemIndex()) };
}

void NewReelDialog::addChoice (const juce::String& name, const juce::String& label, const juce::StringArray& items,
                               int initial)
{
    addComboBox (name, items, label);

    auto* box = getComboBoxComponent (name);
    // Set silently and before onChange: an estimate reads both boxes, and the second does not
    // exist yet while the first is filled.
    box->setSelectedItemIndex (initial, juce::dontSendNotification);
    box->onChange = [this] { estimateTapeSize(); };
}

void NewReelDialog::estimateTapeSize()
{
    const auto format = getFormat();
    // Counts the samples of all tracks: 600 s at 48 kHz on 8 tracks make 230400000, shown as 878.9
    // MB of RAM and 439.5 MB of disk.
    const auto samples = format.lengthSeconds * format.sampleRate * format.numTracks;
    const auto memory = samples * bytesPerSampleInMemory;

    stats.setText ("EST. RAM: " + formatByteSize (memory)
                       + "   |   DISK: " + formatByteSize (samples * bytesPerSampleOnDisk),
                   juce::dontSendNotification);
    stats.setColour (juce::Label::textColourId,
                     memory > alarmingMemory ? juce::Colour (0xffe74c3c) : juce::Colours::orange);
}
} // namespace corvan
