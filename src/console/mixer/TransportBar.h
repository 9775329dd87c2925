#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** The counter and the transport keys under the mixer's strips. */
class TransportBar : public juce::Component
{
public:
    /** In the skinned interface the keys are those of the machine's face, even on a simplified mixer. */
    TransportBar (Engine&, bool skinned);
    ~TransportBar() override;

    int getPreferredHeight() const noexcept { return skinned ? 108 : 74; }

    /** Follows the transport, and repaints what has changed. */
    void tick();

    /** Minutes, seconds and hundredths, as in "-00:02.25". */
    static juce::String counterText (double seconds);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addKey (juce::TextButton&, const juce::String& id, std::function<void()> action);
    void askToResetCounter();
    bool isRecordKeyLit() const;
    void paintCounterWindow (juce::Graphics&) const;

    Engine& engine;
    const bool skinned;

    juce::TextButton returnKey { "RTZ" }, zeroKey, rewindKey { "<<" }, stopKey { "STOP" }, playKey { "PLAY" },
        recordKey { "REC" }, forwardKey { ">>" };

    juce::Rectangle<int> counterArea;
    juce::String counter;
};
} // namespace corvan
