#include "lounge/LoungePlayer.h"

namespace corvan
{
namespace
{
constexpr int readAheadSamples = 131072, shortestMixBuffer = 2048, stopWaitMs = 2000, channels = 2;
} // namespace

LoungePlayer::LoungePlayer()
{
    formats.registerBasicFormats();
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
    transport.stop();
    transport.setSource (nullptr);
    source.reset();
    durationSeconds = 0.0;
    playing = false;

    auto* reader = formats.createReaderFor (file);

    if (reader == nullptr || reader->sampleRate <= 0.0)
    {
        delete reader;
        return false;
    }

    durationSeconds = (double) reader->lengthInSamples / reader->sampleRate;
    const auto rate = reader->sampleRate;
    source = std::make_unique<juce::AudioFormatReaderSource> (reader, true);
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
    transport.stop();
    playing = false;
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
    if (! transport.isPlaying())
        return;

    // The reading thread may not stop the transport, and neither may this one; the message thread does.
    if (transport.hasStreamFinished())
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
    transport.stop();
    transport.setPosition (0.0);
    juce::NullCheckedInvocation::invoke (onTapeEnded);
}
} // namespace corvan
