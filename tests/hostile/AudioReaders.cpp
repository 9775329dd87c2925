/*
 * Writes one short tone in several audio formats, adds an MP3 sample, and puts files of such names
 * through the program's take and loop importers. writeSample returns the contents of its folder;
 * read puts the files it is given into the same folder and imports each by its name. Results are
 * ignored on both sides, so a file that is refused doesn't stop the ones after it.
 */
#include "harness/Signals.h"
#include "hostile/Readers.h"
#include "loopbench/LoopAudioFile.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"

namespace corvan::test
{
namespace
{
constexpr double rate = 44100.0;

/** The files that a take is imported from: what the program writes itself, and the other formats it reads. */
class AudioFileReader final : public Reader
{
public:
    Files writeSample() override
    {
        const auto tone = sine (440.0, 0.2, rate);
        // 0.2 s at 44.1 kHz is 8820 samples. The same tone goes into both channels.
        juce::AudioBuffer<float> audio (2, (int) tone.size());

        for (int channel = 0; channel < 2; ++channel)
            audio.copyFrom (channel, 0, tone.data(), (int) tone.size());

        for (const auto& [name, format] : { std::pair { "take.wav", AudioFileWriter::Format { rate, 2, 24 } },
                                            { "float.wav", { rate, 1, 32 } },
                                            { "take.ogg", { rate, 2, 16, 4 } } })
        {
            AudioFileWriter writer (folder.getChildFile (name), format);
            std::ignore = writer.write (audio, 0, audio.getNumSamples());
            std::ignore = writer.commit();
        }

        for (auto* format :
             std::initializer_list<juce::AudioFormat*> { new juce::FlacAudioFormat, new juce::AiffAudioFormat })
        {
            // Takes over the bare pointer from the list, so each format is deleted at the end of
            // its round.
            const std::unique_ptr<juce::AudioFormat> owned (format);
            const auto file = folder.getChildFile ("take" + format->getFileExtensions()[0]);
            // Released because a writer owns and deletes its stream. When createWriterFor returns
            // nullptr the stream is still the caller's, hence the delete in the other branch.
            auto* stream = file.createOutputStream().release();

            if (const std::unique_ptr<juce::AudioFormatWriter> writer (
                    format->createWriterFor (stream, rate, 2, 16, {}, 0));
                writer != nullptr)
                writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
            else
                delete stream;
        }

        std::ignore = juce::File (CORVAN_MP3_SAMPLE).copyFileTo (folder.getChildFile ("take.mp3"));
        return filesIn (folder);
    }

    void read (const Files& files) override
    {
        putFiles (folder, files);

        for (const auto& [name, bytes] : files)
        {
            std::ignore = readAudioFile (folder.getChildFile (name));
            // Once more with a limit of 0.05 s, a quarter of the sample tone, so that a read that
            // has to stop early is tried too.
            std::ignore = readAudioFile (folder.getChildFile (name), { .maxSeconds = 0.05, .truncate = true });
            // Asks for 48 kHz, which is not the rate of the tone that writeSample makes.
            std::ignore = importLoopAudio (folder.getChildFile (name), 48000.0);
        }
    }

    juce::Array<juce::File> ownFolders() const override { return { folder, temporaryFolder() }; }

private:
    const juce::File folder = desktopFolder().getChildFile ("Takes");
};
} // namespace

std::unique_ptr<Reader> makeAudioFileReader()
{
    return std::make_unique<AudioFileReader>();
}
} // namespace corvan::test
