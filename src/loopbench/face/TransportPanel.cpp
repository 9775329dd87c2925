/*
 * Turns presses on the transport row into calls on parts.keys or changes to flags in parts.state
 * and parts.host, then shows the result as lamps. Nearly every press goes through one wrapper that
 * acts first and refreshes afterwards; the right press on LOOP REC just opens a menu. The lamps
 * are read from those shared objects and not from the keys, so refresh also picks up changes made
 * elsewhere.
 */
#include "loopbench/face/TransportPanel.h"

namespace corvan
{
TransportPanel::TransportPanel (BenchParts& benchParts) : parts (benchParts)
{
    auto& keys = parts.keys;
    auto& look = parts.keyLook;

    setUpKey (*this, stop, "STOP",
              "Freeze the tape and rewind. The next PLAY, REC or SOS starts from the top of the loop.", look);
    setUpKey (*this, play, "PLAY", "Spin the loop from the top and listen. Nothing is recorded.", look);
    setUpKey (*this, record, "REC",
              "Record a new loop over the old one. Uses the length set by the LENGTH knob or SYNC, so set that first.",
              look);
    setUpKey (*this, loopRecord, "LOOP REC",
              "Press to start, play your phrase, press again to close. The loop becomes exactly what you played. "
              "Right-click to set how the ending is tidied up.",
              look);
    setUpKey (*this, soundOnSound, "SOS", "Layer on top without erasing. DUB VOL sets how long old layers survive.",
              look);
    setUpKey (*this, reverse, "REVERSE", "Play and record the loop backwards.", look);
    setUpKey (*this, tapeMonitor, "TAPE MONITOR", "Send the loop to the main output so you can hear it.", look);
    setUpKey (*this, inputMonitor, "INPUT MONITOR", "Hear your live input through the bench so you can play along.",
              look, true);
    setUpKey (*this, clear, "CLEAR", "Erase the loop.", look);

    stop.setComponentID ("STOP");
    play.setComponentID ("PLAY");
    record.setComponentID ("REC");
    loopRecord.setComponentID ("LOOPREC");
    soundOnSound.setComponentID ("SOS");
    reverse.setComponentID ("REVERSE");
    tapeMonitor.setComponentID ("TAPEMON");
    inputMonitor.setComponentID ("INMON");
    clear.setComponentID ("CLEAR");

    // Wraps an action so that the lamps are brought up to date straight after it. The result holds
    // its own copy of the action, since this helper ends with the constructor.
    const auto then = [this] (std::function<void()> action)
    {
        return [this, action]
        {
            action();
            refresh();
        };
    };

    stop.onClick = then ([&keys] { keys.pressStop(); });
    play.onClick = then ([&keys] { keys.pressPlay(); });
    record.onClick = then ([&keys] { keys.pressRecord(); });
    soundOnSound.onClick = then ([&keys] { keys.pressSoundOnSound(); });
    loopRecord.onClick = then ([&keys] { keys.pressLoopRecord(); });
    // The callback is looked up at the moment of the press, so the owner may set it after
    // construction, and an empty one is ignored.
    loopRecord.onRightPress = [this]
    {
        if (onLoopRecordMenu)
            onLoopRecordMenu();
    };

    reverse.onClick = then ([this] { parts.state.reverse = ! parts.state.reverse; });
    tapeMonitor.onClick = then ([this] { parts.host.tapeMonitor = ! parts.host.tapeMonitor; });
    // Unlike the two flips above, this copies the key's own toggle state, which JUCE has already
    // changed by the time onClick runs.
    inputMonitor.onClick = then ([this] { parts.host.inputMonitor = inputMonitor.getToggleState(); });
    clear.onClick = then (
        [this]
        {
            // This raises a request and erases nothing itself. The capture view is reset in the
            // same press.
            parts.state.clearRequest = true;
            parts.trim.resetCaptureView();
        });

    refresh();
}

TransportPanel::~TransportPanel()
{
    for (auto* key : inOrder())
        key->setLookAndFeel (nullptr);
}

// The order here is the order on the face from left to right, because resized places the keys by
// their position in this list. The destructor walks the same list, so a new key must be added here
// to be placed and to let go of the look.
std::array<juce::TextButton*, 9> TransportPanel::inOrder() noexcept
{
    return { &stop, &play, &record, &loopRecord, &soundOnSound, &reverse, &tapeMonitor, &inputMonitor, &clear };
}

void TransportPanel::refresh()
{
    const auto lamps = parts.keys.getLamps();

    showLit (stop, lamps.stop);
    showLit (play, lamps.play);
    showLit (record, lamps.record);
    showLit (soundOnSound, lamps.soundOnSound);
    showLit (loopRecord, lamps.loopRecord);

    if (loopRecord.getButtonText() != lamps.loopRecordText)
        loopRecord.setButtonText (lamps.loopRecordText);

    showLit (reverse, parts.state.reverse);
    showLit (tapeMonitor, parts.host.tapeMonitor);
    showLit (inputMonitor, parts.host.inputMonitor);
}

void TransportPanel::resized()
{
    int index = 0;

    // Keys are 120 wide and start every 127, which leaves gaps of 7. STOP begins at 30 and CLEAR,
    // at index 8, at 30 + 127 * 8 = 1046.
    for (auto* key : inOrder())
        place (*key, { 30 + 127 * index++, 314, 120, 46 });
}
} // namespace corvan
