/*
 * Limits a render's samples and writes them to a draft, which takes the target's name only when
 * finish() commits it. Both constructors end in the second, and the folder that it keeps serves
 * the writer as well as each look at what has the target's name. A render appends its blocks in
 * order, then calls finish(), or finishUnlessReplacing() if it was cancelled.
 */
#include "reels/render/RenderFile.h"

namespace corvan
{
namespace
{
constexpr int lowestOggQuality = 0;

AudioFileWriter::Format formatFor (const juce::File& target, double sampleRate)
{
    return { .sampleRate = sampleRate,
             .oggQuality = target.hasFileExtension ("ogg") ? std::optional (lowestOggQuality) : std::nullopt };
}
} // namespace

RenderFile::RenderFile (const juce::File& file, double sampleRate, const juce::File& draft)
    : RenderFile (openFolderOf (file), file.getFileName(), sampleRate,
                  draft == juce::File() ? juce::String() : draft.getFileName())
{
    // Only the draft's name is passed on and its own folder is lost, so that has to be the
    // target's.
    jassert (draft == juce::File() || draft.getParentDirectory() == file.getParentDirectory());
}

RenderFile::RenderFile (std::shared_ptr<const OpenFolder> openFolder, const juce::String& name, double sampleRate,
                        const juce::String& draftName)
    : folder (std::move (openFolder)),
      target (folder->getPath().getChildFile (name)),
      writer (*folder, name, formatFor (target, sampleRate), draftName)
{
}

// What has the target's name is looked up at each call, so a folder that turns up there during the
// render is reported too.
juce::Result RenderFile::getStatus() const
{
    if (! folder->isOpen())
        return juce::Result::fail (describeRefusal (*folder));

    return folder->lookAt (target.getFileName()).kind == FileKind::folder
               ? juce::Result::fail (target.getFileName().quoted() + " is a folder.")
               : writer.getStatus();
}

bool RenderFile::append (juce::AudioBuffer<float>& stereo, juce::Range<int> frames)
{
    // NaN and infinity become silence and 1.3 becomes 1.0. The test comes first because std::clamp
    // would let a NaN through.
    for (const auto side : { 0, 1 })
        for (auto& sample : std::span (stereo.getWritePointer (side, frames.getStart()), (size_t) frames.getLength()))
            sample = std::isfinite (sample) ? std::clamp (sample, -1.0f, 1.0f) : 0.0f;

    return writer.write (stereo, frames.getStart(), frames.getLength());
}

juce::Result RenderFile::finish()
{
    const auto status = getStatus();
    return status.wasOk() ? writer.commit() : status;
}

// Anything that has the name already, even a folder, leaves the draft uncommitted. The result is
// dropped, as the caller has the cancel to report.
void RenderFile::finishUnlessReplacing()
{
    if (folder->lookAt (target.getFileName()).kind == FileKind::missing)
        std::ignore = finish();
}
} // namespace corvan
