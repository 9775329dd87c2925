#include "lounge/LoungePlayer.h"

#include "support/AudioFiles.h"

namespace corvan
{
namespace
{
constexpr int readAheadSamples = 131072, shortestMixBuffer = 2048, stopWaitMs = 2000, channels = 2;
} // namespace

LoungePlayer::LoungePlayer()
{
    readingThread.startThread();
    mixBuffer.setSize (channels, shortestMixBuffer);
}

LoungePlayer::~LoungePlayer()
{
    transport.setSource (nullptr);
    readingThread.stopThread (stopWaitMs);
}

bool LoungePlayer::loadFile (const juce::File& file)
{
    stop();
    transport.setSource (nullptr);
    source.reset();
    durationSeconds = 0.0;

    auto reader = openAudioFile (file);

    if (reader == nullptr)
        return false;

    durationSeconds = (double) reader->lengthInSamples / reader->sampleRate;
    const auto rate = reader->sampleRate;
    source = std::make_unique<juce::AudioFormatReaderSource> (reader.release(), true);
    transport.setSource (source.get(), readAheadSamples, &readingThread, rate, channels);
    play();
    return true;
}

void LoungePlayer::play()
{
    if (transport.getTotalLength() <= 0)
        return;

    transport.start();
    playing = true;
}

void LoungePlayer::stop()
{
    // Lowered first, so that the audio thread never takes this stop for the end of the tape.
    playing = false;
    transport.stop();
}

double LoungePlayer::getPositionSeconds() const
{
    return transport.getCurrentPosition();
}

void LoungePlayer::setPositionSeconds (double seconds)
{
    transport.setPosition (seconds);
}

void LoungePlayer::prepare (double sampleRate, int maxBlockSize)
{
    const auto length = std::max (maxBlockSize, shortestMixBuffer);
    transport.prepareToPlay (length, sampleRate);
    mixBuffer.setSize (channels, length);
}

void LoungePlayer::mixInto (juce::AudioBuffer<float>& mix, int numSamples) noexcept
{
    // The transport stops by itself in the block that reads past the end of its stream; the message thread winds it
    // back.
    if (! transport.isPlaying())
    {
        if (playing.exchange (false))
            tapeEnded.request();

        return;
    }

    const auto count = std::min (numSamples, mixBuffer.getNumSamples());
    mixBuffer.clear (0, count);
    transport.getNextAudioBlock (juce::AudioSourceChannelInfo (&mixBuffer, 0, count));

    for (int channel = 0; channel < std::min (mix.getNumChannels(), mixBuffer.getNumChannels()); ++channel)
        mix.addFrom (channel, 0, mixBuffer, channel, 0, count, mixGain);
}

void LoungePlayer::tapeHasEnded()
{
    // A tape started since has not ended.
    if (playing)
        return;

    transport.stop();
    transport.setPosition (0.0);
    juce::NullCheckedInvocation::invoke (onTapeEnded);
}
} // namespace corvan
