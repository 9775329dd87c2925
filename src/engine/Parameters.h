/*
 * Declares a reel's settings as members that register themselves: the initialiser of a Parameter
 * member adds it to the shared list and keeps a reference to it. The tree then takes the collected
 * layout and hands the parameters to the host, so one declared after the tree would never get
 * there. The order of declaration is also the host's order. Code reads and sets values through the
 * references, while the tree follows later, holds what a reel saves, and marks the reel changed
 * through its callbacks.
 */
#pragma once

#include "engine/ChangeFlag.h"
#include "engine/Limits.h"
#include "engine/Parameter.h"

namespace corvan
{
/** The parameters of one channel strip. Gains are linear factors. */
struct TrackParameters
{
    // Initialisers run in the order of declaration, and those below build on this, `number` and
    // `track`, so the three come first.
    ParameterList& list;
    // Counts from 1, unlike the index of Parameters::track(): track (0) holds "TRIM_1". A saved
    // state finds its values by these ids, so a changed prefix would lose them in existing reels.
    const juce::String number;
    const juce::String track = "Track " + number;

    Parameter& trim = list.real ("TRIM_" + number, track + " Trim", { 0, 2 }, 1);
    Parameter& eqPreTape = list.toggle ("EQ_PRE_" + number, "EQ Pre-Tape " + number);
    // The range gives lowest, highest, step and skew. The skew puts a gain of 1 in the middle of
    // the control: (1 - 0.25) / 3.75 is 0.2, and 0.2 to the power 0.43 is about 0.5. The ends are
    // about 12 dB down and up.
    Parameter& eqHigh = list.real ("EQ_HIGH_" + number, track + " High", { 0.25f, 4, 0.01f, 0.43f }, 1);
    Parameter& eqMidHz = list.real ("EQ_MID_FREQ_" + number, track + " Mid Freq", { 250, 5000, 1, 0.38f }, 1000);
    Parameter& eqMidGain = list.real ("EQ_MID_GAIN_" + number, track + " Mid Gain", { 0.25f, 4, 0.01f, 0.43f }, 1);
    Parameter& eqLow = list.real ("EQ_LOW_" + number, track + " Low", { 0.25f, 4, 0.01f, 0.43f }, 1);
    Parameter& aux1Send = list.real ("AUX1_" + number, track + " Aux 1", { 0, 1 }, 0);
    Parameter& aux2Send = list.real ("AUX2_" + number, track + " Aux 2", { 0, 1 }, 0);
    // A step of 0 leaves the fader continuous. Its skew puts a gain of 1 at about 0.76 of the
    // travel, which is 0.5 to the power 0.4; halfway up gives about 0.35.
    Parameter& volume = list.real ("VOL_" + number, track + " Vol", { 0, 2, 0, 0.4f }, 1);
    Parameter& mute = list.toggle ("MUTE_" + number, track + " Mute");
    Parameter& solo = list.toggle ("SOLO_" + number, track + " Solo");
    Parameter& pan = list.real ("PAN_" + number, track + " Pan", { -1, 1 }, 0);
    Parameter& phase = list.toggle ("PHASE_" + number, track + " Phase");
    // With two choices, isOn() tells them apart: "IN" is index 0 and reads as off, "TAPE" is index
    // 1 and reads as on.
    Parameter& monitorTape = list.choice ("MON_" + number, track + " Monitor", { "IN", "TAPE" }, 0);

    // Any number but 0 gives the second send, so a wrong index goes unnoticed.
    Parameter& send (int aux) const noexcept { return aux == 0 ? aux1Send : aux2Send; }
};

/** Every setting that is saved with a reel, automated or MIDI-learned, and the tree that holds them. */
class Parameters : private juce::ValueTree::Listener
{
    // Has to stay the first member: the parameters below register with it while they are
    // initialised. It is also destroyed last, and then still detaches its watcher from the host's
    // parameters, so the host must outlive it.
    ParameterList list;

public:
    /** Message thread. The parameters become the host's. Any change of the tree marks the reel changed. */
    Parameters (juce::AudioProcessor& host, ChangeFlag&);
    ~Parameters() override;

    Parameter& headGapMs = list.real ("TIME", "Head Gap (ms)", { 0, 1000, 1, 0.4f }, 200);
    Parameter& disableElastic = list.toggle ("DISABLE_ELASTIC", "Disable Elastic Write");
    // A choice is saved as its index, here 2 for "1/4 inch Home". Reordering the names would
    // change what existing reels mean, and adding one shifts the normalised values: 2 of 0 to 3 is
    // 0.67, but 2 of 0 to 4 is 0.5.
    Parameter& format =
        list.choice ("FORMAT", "Tape Format", { "1 inch Master", "1/2 inch Studio", "1/4 inch Home", "Cassette" }, 2);
    Parameter& disableNoise = list.toggle ("DISABLE_NOISE", "Disable Noise Print");
    Parameter& drive = list.real ("DRIVE", "Master Drive", { 1, 10 }, 1);
    Parameter& age = list.real ("AGE", "Tape Age / Stickiness", { 0, 1.5f, 0.01f, 0.4f }, 0);
    Parameter& noise = list.real ("NOISE", "Hiss Level", { 0, 1 }, 0.5f);
    Parameter& wow = list.real ("WOW", "Wow", { 0, 4 }, 0.5f);
    Parameter& flutter = list.real ("FLUTTER", "Flutter", { 0, 1 }, 0.4f);
    // The value is an index, not minutes: the default of 1 stands for 10 minutes.
    Parameter& tapeLength =
        list.choice ("TAPE_LENGTH", "Default Length",
                     { "5 Minutes", "10 Minutes", "20 Minutes", "30 Minutes", "45 Minutes", "60 Minutes" }, 1);
    // The range stops short of 0, so the tape's direction comes from `reverse` alone. Normal
    // speed, 1, lies at about 0.65 of the travel: 0.95 / 1.95 is 0.487, and that to the power 0.6
    // is 0.65.
    Parameter& varispeed = list.real ("VARISPEED", "Varispeed", { 0.05f, 2, 0.001f, 0.6f }, 1, shownAsPercent());
    Parameter& reverse = list.toggle ("REVERSE", "Reverse Tape");
    Parameter& digitalFinger = list.real ("DIGITAL_FINGER", "Digital Finger", { 0, 1 }, 0.3f);
    Parameter& recordOffsetSamples = list.integer ("REC_OFFSET", "Driver Error (Samples)", -2000, 5000, 0);
    Parameter& directMonitor = list.toggle ("DIRECT_MON", "Mute Input Monitor");
    Parameter& syncLock = list.toggle ("SYNC_LOCK", "DAW Sync Lock (Zero Drift)");
    Parameter& reelLock = list.toggle ("REEL_LOCK", "Lock Devices To Reel", true);
    Parameter& lightGui = list.toggle ("LIGHT_GUI", "Low CPU Mode");
    Parameter& showWave = list.toggle ("SHOW_WAVE", "Show Waveforms");
    Parameter& autoWave = list.toggle ("AUTO_WAVE", "Auto-Select Waveform", true);

    Parameter& soundOnSound = list.toggle ("SOUND_ON_SOUND", "Sound On Sound");
    Parameter& punchIn = list.toggle ("PUNCH_IN", "Punch-In (0ms Delay)");
    Parameter& autoPunch = list.toggle ("AUTO_PUNCH", "Auto-Punch (Timecode)");
    Parameter& punchMuteMonitor = list.toggle ("PUNCH_MUTE_MON", "Mute Monitor (Punch)");
    Parameter& punchMonitorVolume = list.real ("PUNCH_MON_VOL", "Monitor Vol (Punch)", { 0, 2 }, 1);
    Parameter& preRoll = list.toggle ("PRE_ROLL", "Pre-Roll");
    Parameter& postRoll = list.toggle ("POST_ROLL", "Post-Roll");
    Parameter& rollSeconds = list.real ("ROLL_TIME", "Roll Time", { 1, 10 }, 2);
    Parameter& punchLoop = list.toggle ("PUNCH_LOOP", "Loop Punch");
    Parameter& punchCrossfade = list.toggle ("PUNCH_XFADE", "Crossfade", true);
    Parameter& punchCrossfadeMs = list.real ("PUNCH_XFADE_MS", "Crossfade Time", { 1, 100 }, 50);
    Parameter& calibration =
        list.choice ("CALIBRATION", "Tape Calibration", { "Modern (Hi-Fi)", "Studio (Warm)", "Vintage (Dark)" }, 0);
    // This and the next three are also kept among the user's own preferences, which
    // GlobalSettings::writeTransportSettings() saves.
    Parameter& disableAutoDisarm = list.toggle ("DISABLE_AUTO_DISARM", "Disable Auto-Disarm");
    Parameter& momentaryTransport = list.toggle ("MOMENTARY_TRANSPORT", "Momentary Rewind/FFWD");
    Parameter& progressiveWind = list.toggle ("PROGRESSIVE_WIND", "Progressive Rewind/FFWD", true);
    Parameter& midiClock = list.toggle ("MIDI_CLOCK", "Send MIDI Clock Out");
    // The index does not rise with the rate: 3 is the slowest, 12 PPQN. Look the rate up instead
    // of computing it from the index.
    Parameter& midiPpqn =
        list.choice ("MIDI_PPQN", "MIDI Clock PPQN", { "24 PPQN (Standard)", "48 PPQN", "96 PPQN", "12 PPQN" }, 0);
    Parameter& midiOffsetMs = list.real ("MIDI_OFFSET", "Clock Sync Offset (ms)", { -250, 250 }, 0);
    Parameter& autoSaveInterval = list.choice ("AUTO_SAVE_INTERVAL", "Auto-Save Interval",
                                               { "Off", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes" }, 2);
    Parameter& disableSfx = list.toggle ("DISABLE_SFX", "Disable Button Sounds");

    Parameter& masterVolume = list.real ("MASTER_VOL", "Master Output", { 0, 4, 0, 0.3f }, 1);
    Parameter& mixBusMode = list.choice ("MIX_BUS_MODE", "Mix Bus", { "Unity Gain", "Legacy (Pad)" }, 0);
    Parameter& aux1Return = list.real ("AUX1_RETURN", "Aux 1 Return", { 0, 2, 0, 0.4f }, 1);
    Parameter& aux2Return = list.real ("AUX2_RETURN", "Aux 2 Return", { 0, 2, 0, 0.4f }, 1);
    Parameter& aux1Pan = list.real ("AUX1_PAN", "Aux 1 Pan", { -1, 1 }, 0);
    Parameter& aux2Pan = list.real ("AUX2_PAN", "Aux 2 Pan", { -1, 1 }, 0);
    Parameter& aux1Mute = list.toggle ("AUX1_MUTE", "Aux 1 Mute");
    Parameter& aux2Mute = list.toggle ("AUX2_MUTE", "Aux 2 Mute");

    Parameter& reverbType = list.choice ("INT_REV_TYPE", "Reverb Type", { "Spring", "Plate", "Hall", "Dream" }, 1);
    Parameter& reverbDecay = list.real ("INT_REV_DECAY", "Reverb Decay", { 0, 1 }, 0.5f);
    Parameter& reverbDamping = list.real ("INT_REV_DAMP", "Reverb Damping", { 0, 1 }, 0.5f);
    Parameter& reverbMix = list.real ("INT_REV_MIX", "Reverb Mix", { 0, 1 }, 1);
    Parameter& reverbPan = list.real ("INT_REV_PAN", "Reverb Pan", { -1, 1 }, 0);
    Parameter& echoTimeMs = list.real ("INT_ECHO_TIME", "Echo Time", { 50, 1000 }, 300);
    Parameter& echoFeedback = list.real ("INT_ECHO_FB", "Echo Feedback", { 0, 1.2f }, 0.4f);
    Parameter& echoAge = list.choice ("INT_ECHO_AGE", "Echo Tape Age", { "Clean", "Worn", "Old" }, 1);
    Parameter& echoMix = list.real ("INT_ECHO_MIX", "Echo Mix", { 0, 1 }, 1);
    Parameter& echoPan = list.real ("INT_ECHO_PAN", "Echo Pan", { -1, 1 }, 0);
    Parameter& echoSync = list.toggle ("INT_ECHO_SYNC", "Echo Sync");
    // In decibels, unlike the linear gains of the strips and returns: the default of -6 is a
    // factor of about 0.5.
    Parameter& echoDriveDb = list.real ("INT_ECHO_DRIVE", "Echo Input Gain", { -24, 24 }, -6);
    Parameter& mfxType = list.choice ("INT_MFX_TYPE", "MultiFX Type",
                                      { "Phaser", "Flanger", "Chorus", "ADT", "Distortion", "Vibrato", "Tremolo" }, 0);
    Parameter& mfxP1 = list.real ("INT_MFX_P1", "MultiFX Param 1", { 0, 1 }, 0.5f);
    Parameter& mfxP2 = list.real ("INT_MFX_P2", "MultiFX Param 2", { 0, 1 }, 0.5f);
    Parameter& mfxSync = list.toggle ("INT_MFX_SYNC", "MultiFX Sync");
    Parameter& armGrabbed = list.toggle ("ARM_GRAB", "Arm Grabbed");
    Parameter& armAngle = list.real ("ARM_ANGLE", "Arm Target Angle", { -0.6f, 0.6f }, 0);
    Parameter& autoWear = list.toggle ("DEGRADE_ON", "Auto-Wear");
    Parameter& wearRate = list.real ("DEGRADE_RATE", "Wear Rate", { 0, 1 }, 0.2f);

private:
    // Stands here for the sake of the host's order: 24 strips of 14 parameters, 336 in all, come
    // between the wear rate and the tooltips switch. Moving it would renumber the parameters
    // around it.
    const std::vector<TrackParameters> tracks = declareTracks();

public:
    Parameter& showTips = list.toggle ("SHOW_TIPS", "Show Tooltips", true);
    Parameter& clickVolume = list.real ("CLICK_VOL", "Click Volume", { 0, 1 }, 0.3f);
    Parameter& scrub = list.real ("SCRUB", "Tape Shuttle", { 0, 1 }, 0.5f);
    Parameter& shuttleVolume = list.real ("SHUTTLE_VOL", "Cue Level", { 0, 1 }, 0.4f);

    /** Message thread. Its state also carries the reel's free properties, such as track names and locators. */
    juce::AudioProcessorValueTreeState parameterTree;

    /** Tracks, aux returns and mixer channels count from 0. */
    const TrackParameters& track (int index) const noexcept { return tracks[(std::size_t) index]; }
    Parameter& auxReturn (int aux) const noexcept { return aux == 0 ? aux1Return : aux2Return; }
    Parameter& auxPan (int aux) const noexcept { return aux == 0 ? aux1Pan : aux2Pan; }
    Parameter& auxMute (int aux) const noexcept { return aux == 0 ? aux1Mute : aux2Mute; }
    // Channels 0 to 23 are the tracks; 24 and 25 are the aux returns 0 and 1. A negative channel
    // would index outside the tracks.
    Parameter& fader (int channel) const noexcept;

    /** Any thread. See ParameterList::getRevision(). */
    std::uint32_t getRevision() const noexcept { return list.getRevision(); }

    bool isPunchMode() const noexcept { return punchIn.isOn() || autoPunch.isOn(); }
    // "Unity Gain" is index 0, which isOn() reads as off. A third mode would count as not unity.
    bool isUnityGain() const noexcept { return ! mixBusMode.isOn(); }

    /** The speed that the tape plays at: negative in reverse. */
    float signedVarispeed() const noexcept { return reverse.isOn() ? -varispeed.get() : varispeed.get(); }

    /** Not for the audio thread. nullptr when no parameter has the id. */
    Parameter* find (juce::StringRef id) { return list.find (id); }

    /** Message thread. Brings the tree, which otherwise follows on a timer, up to date, and returns a copy of it in
        which every parameter has its value.
    */
    juce::ValueTree flush();

    /** Message thread. The text on a track's scribble strip. */
    juce::String getTrackName (int index) const;
    // Goes straight into the tree, without undo. A name that differs from the stored one marks the
    // reel changed through the callback below.
    void setTrackName (int index, const juce::String&);

private:
    // Turns 0.5 into "50.0%" and back. One decimal is enough for the varispeed, whose step of
    // 0.001 is 0.1%.
    static juce::AudioParameterFloatAttributes shownAsPercent();
    // Runs while the members are being initialised, so it may use only what is declared before
    // `tracks`. When the vector grows, strips are copied with their references and no initialiser
    // runs again, so no parameter is declared twice.
    std::vector<TrackParameters> declareTracks();

    // A parameter's new value gets here only when the tree takes it over, on its timer or in
    // flush(), so the mark can come a little after the set.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { changes.markDirty(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { changes.markDirty(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { changes.markDirty(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { changes.markDirty(); }
    void valueTreeParentChanged (juce::ValueTree&) override { changes.markDirty(); }

    // Has to outlive this object. The constructor flushes before it starts to listen, so filling
    // the tree with the initial values does not mark the reel changed.
    ChangeFlag& changes;
};
} // namespace corvan
