#pragma once

#include "app/face/FaceButton.h"
#include "app/face/FacePlan.h"
#include "app/face/Indicators.h"
#include "appearance/widgets/FaceWidgets.h"

namespace corvan
{
/** The counter, and the seven keys below it with their lamps. */
class TransportKeys
{
public:
    explicit TransportKeys (const FaceContext&);

    /** Also takes the colours of the look in force. */
    void layOut (const FacePlan&);

    void follow (juce::uint32 nowMs);

    /** The tape has been sent to this place, in seconds of tape. */
    std::function<void (double)> onLocated;

private:
    /** The look draws the key, and picks its picture by the id. */
    struct Key : FaceButton
    {
        Key (const FaceContext&, const char* id, const char* tooltip);
    };

    void makeWindKey (Key&, TransportState direction);
    void returnToZero();
    void askToResetCounter();
    void noteLocated (double seconds) const { juce::NullCheckedInvocation::invoke (onLocated, seconds); }

    const FaceContext face;
    Engine& engine = face.engine;

    ScreenBezel bezel;
    juce::Label counterLabel;
    TapeCounter counter;
    std::optional<int> shownReading;

    Key returnKey { face, "rtz_button", "Return To Zero" };
    Key zeroKey { face, "zero_button", "Reset Counter" };
    Key rewindKey { face, "rew_button", "Rewind" };
    Key stopKey { face, "stop_button", "Stop" };
    Key playKey { face, "play_button", "Play" };
    Key recordKey { face, "rec_button", "Master Record Arm" };
    Key fastForwardKey { face, "ff_button", "Fast Forward" };
};
} // namespace corvan
