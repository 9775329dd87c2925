#pragma once

#include "engine/rack/Rack.h"
#include "instruments/sampler/PadCapture.h"

namespace corvan
{
/** Records an input of the device onto a pad of one of the rack's samplers. Message thread, but for `listen`. */
class PadRecorder
{
public:
    explicit PadRecorder (const Rack&);

    /** nullptr unless the slot holds a pad sampler. */
    PadSamplerEngine* getPadSamplerEngine (int slot) const noexcept;

    /** Refuses while a capture is running, and for a slot that holds no sampler. */
    [[nodiscard]] bool startPadMicRecording (int slot, int pad);
    [[nodiscard]] juce::Result finishPadMicRecording();
    float getPadMicRecordingSeconds() const noexcept;

    /** Audio thread, while the device buffer still holds the inputs. */
    void listen (const Block&) noexcept;

    /** For choosing the input, and for asking whether a capture runs. */
    PadCapture capture;

private:
    const Rack& rack;

    /** Not its number: slots move when one before them is removed. */
    std::weak_ptr<InstrumentPlugin> sampler;
};
} // namespace corvan
