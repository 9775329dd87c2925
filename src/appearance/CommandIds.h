#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The one id space of the menus, the shortcuts and the keys of the face. `themeMenu` holds the rest of it. */
namespace corvan::command
{
enum Id : int
{
    importAudio = 1,
    bounceMix = 2,
    ejectReel = 3,
    saveReel = 4,
    saveReelAs = 5,
    openReel = 6,
    quit = 4097,

    clearLoopPoints = 9,
    clearTapeDefects = 10,
    saveSlot2 = 12,
    saveSlot3 = 13,
    saveSlot4 = 14,
    loadMainMix = 3000,
    loadAutoSave = 15,
    loadSlot2 = 16,
    loadSlot3 = 17,
    loadSlot4 = 18,

    maskingTape = 20,
    dustCover = 21,
    showWaveform = 22,
    autoSelectWaveform = 23,
    showClickOnWaveform = 24,
    showNameOnWaveform = 25,
    showTooltips = 28,
    minimalInterface = 30,
    wideLayout = 31,
    lowCpuMode = 59,
    performanceMonitor = 75,
    textNormal = 79,
    textLarge = 80,
    textExtraLarge = 81,
    clipMomentary = 82,
    clipThreeSeconds = 83,
    clipInfinite = 84,
    zoomToFit = 85,
    zoomIn = 89,
    zoomOut = 90,
    wireframeMode = 97,
    lockDustCover = 102,
    stockSkin = 103,
    importSkin = 104,

    musicalKeyboard = 73,
    fullMixer = 77,
    spliceBench = 78,
    loopBench = 92,
    addLoopBench = 93,
    allWaveforms = 94,
    skinEditor = 98,
    midiMap = 106,
    locators = 107,

    /** The first two ask for a track, and hand its index to the other two. */
    chooseTrackToErase = 5001,
    chooseTrackToClearAutomation = 5002,
    eraseTrack = 40,
    clearTrackAutomation = 41,

    reorderTracks = 42,
    createGroup = 43,
    renameGroups = 44,
    deleteAllGroups = 45,

    playStartsDevices = 26,
    devicesStartOnBar = 27,
    loopPlayback = 52,
    metronome = 55,
    metronomeSettings = 56,
    directMonitor = 58,
    autoWear = 60,
    soundOnSound = 61,
    reverseTape = 62,
    disableAutoDisarm = 63,
    momentaryWind = 64,
    snapVarispeed = 65,
    printHiss = 66,
    punchSettings = 68,

    clearMidiMap = 11,
    settings = 29,
    changeLibraryFolder = 74,
    midiLearn = 101,
    managePlugins = 8001,
    addKit = 8890,

    sendFeedback = 69,
    about = 70,
    specialThanks = 71,
    manual = 72,
    whatsNew = 95,

    /** These have no menu item. */
    closePunchSettings = 201,
    explainLegacyMixBus = 202
};

/** A run of ids that carry an index from 0. */
struct Range
{
    int first, size;

    constexpr int operator[] (int index) const noexcept { return first + index; }
    constexpr bool contains (int id) const noexcept { return id >= first && id < first + size; }
};

/** The index is the group's number less 1. */
inline constexpr Range enableGroup { 9001, 12 }, linkMuteSolo { 9101, 12 }, linkPan { 9201, 12 }, linkEq { 9301, 12 };

/** The index is a hundred times the group's number less 1, plus the track's index. */
inline constexpr int idsPerGroup = 100;
inline constexpr Range assignTrack { 10100, 12 * idsPerGroup };

/** The index is the skin's place in `listInstalledSkins`. */
inline constexpr Range useSkin { 40000, 10000 }, deleteSkin { 50000, 10000 };
} // namespace corvan::command

namespace corvan
{
/** The machine's face, as the other views know it. Message thread. */
class CommandReceiver
{
public:
    virtual ~CommandReceiver() = default;

    /** Does nothing for an id that nobody knows. Only the two track commands have an argument. */
    virtual void handleMainMenuResult (int commandId, int argument = -1) = 0;
};

/** Runs the command on the processor's face, if it has one. */
inline void sendCommand (juce::AudioProcessor& processor, int commandId)
{
    if (auto* receiver = dynamic_cast<CommandReceiver*> (processor.getActiveEditor()))
        receiver->handleMainMenuResult (commandId);
}

/** For a key that a tool window has no use for. False when the processor has no face, or that has none either. */
inline bool forwardKeyToMainEditor (juce::AudioProcessor& processor, const juce::KeyPress& key)
{
    auto* face = processor.getActiveEditor();
    return face != nullptr && face->keyPressed (key);
}

/** The same for a key that goes up or down, which the face needs for the keys that act only while held. */
inline bool forwardKeyStateToMainEditor (juce::AudioProcessor& processor, bool isKeyDown)
{
    auto* face = processor.getActiveEditor();
    return face != nullptr && face->keyStateChanged (isKeyDown);
}
} // namespace corvan
