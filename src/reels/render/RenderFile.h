#pragma once

#include "support/AudioFiles.h"

namespace corvan
{
/** A stereo file that a render fills: Ogg Vorbis if it is named so, else a 24-bit WAV. Whatever has its name stays as
    it is until finish() succeeds.
*/
class RenderFile
{
public:
    /** In the target's folder, opened here through any links that the user made. See AtomicFile about the draft. */
    RenderFile (const juce::File& target, double sampleRate, const juce::File& draft = {});

    /** In a folder opened beforehand, which it keeps open: all of it is written there, whatever takes its name. */
    RenderFile (std::shared_ptr<const OpenFolder>, const juce::String& name, double sampleRate,
                const juce::String& draftName = {});

    [[nodiscard]] juce::Result getStatus() const;

    /** Holds those frames to full scale, in place, and writes them. False once anything has failed. */
    bool append (juce::AudioBuffer<float>& stereo, juce::Range<int> frames);

    /** Makes the draft playable up to here. False once anything has failed. */
    bool flush() { return writer.flush(); }

    [[nodiscard]] juce::Result finish();

    /** After a cancel: a short file is better than none, but not better than the one it would replace. */
    void finishUnlessReplacing();

    const OpenFolder& getFolder() const noexcept { return *folder; }

private:
    const std::shared_ptr<const OpenFolder> folder;
    const juce::File target;
    AudioFileWriter writer;
};
} // namespace corvan
