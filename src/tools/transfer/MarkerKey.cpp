/*
 * Polls the transport's markers about 30 times a second, and hands a changed pair to onMarkers if
 * it is long enough to enable the key. Markers already set at construction enable the key without
 * being handed on.
 */
#include "tools/transfer/MarkerKey.h"

namespace corvan
{
MarkerKey::MarkerKey (const TransportStatus& transport, const Texts& wording)
    : TextButton (wording.caption),
      status (transport),
      texts (wording)
{
    constexpr int tickMs = 33;

    take (readMarkers());
    startTimer (tickMs);
}

void MarkerKey::take (juce::Range<double> markers)
{
    seen = markers;

    const auto areSet = markers.getLength() > LoopPoints::shortestLoopSeconds;
    setEnabled (areSet);
    setTooltip (areSet ? texts.tooltip : texts.tooltipWithoutMarkers);
}

void MarkerKey::timerCallback()
{
    if (const auto markers = readMarkers(); markers != seen)
    {
        take (markers);

        if (isEnabled())
            onMarkers (markers);
    }
}
} // namespace corvan
