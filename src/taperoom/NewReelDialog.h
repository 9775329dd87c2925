#pragma once

#include "reels/ReelFolder.h"
#include "taperoom/ConsoleBrowserLook.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace corvan
{
/** As in "807.5 MB" and "15.45 GB". */
juce::String formatByteSize (double bytes);

/** Asks for a new reel's name, length and tracks, and shows what it will cost once it is full. */
class NewReelDialog : public TapeRoomAlert
{
public:
    enum Answer
    {
        create = 1,
        changeDevice = 2
    };

    /** The reel gets the rate that the device has now. There may be no device. */
    explicit NewReelDialog (juce::AudioIODevice*);

    /** Never empty. */
    juce::String getReelName() const;
    ReelFormat getFormat() const;

private:
    void addChoice (const juce::String& name, const juce::String& label, const juce::StringArray& items, int initial);
    void estimateTapeSize();

    const double sampleRate;
    juce::TextButton deviceButton;
    juce::Label stats;
    juce::TooltipWindow tooltips { this };
};
} // namespace corvan
