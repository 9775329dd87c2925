/*
 * Feeds given bytes to the code that loads shortcuts, MIDI maps, plugin lists and incoming MIDI.
 * writeSample() builds well-formed input, mostly with the program's own writers, and read() puts a
 * set of such files back under the same names, loads them and then uses what was loaded. Results
 * are mostly dropped, since damaged input may rightly be refused. The MIDI readers keep one
 * Machine across reads, so each read ends by undoing state that would carry over.
 */
#include "engine/midi/MidiMapExchange.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "hostile/Readers.h"
#include "hosting/PluginLibraryMenu.h"
#include "platform/UserFolders.h"
#include "scanner/BlockList.h"
#include "scanner/ScanProtocol.h"
#include "settings/ShortcutBindings.h"

namespace corvan::test
{
namespace
{
/** The settings folder as a place for files, read and written there alone. */
class SettingsReader : public Reader
{
public:
    juce::Array<juce::File> ownFolders() const override { return { settingsFolder(), temporaryFolder() }; }
};

// Feeds shortcuts.xml to the key bindings and then looks up every action.
class ShortcutReader final : public SettingsReader
{
public:
    Files writeSample() override
    {
        ShortcutBindings bindings;
        bindings.startLearning (ShortcutAction::loopBench, {});
        // The file is read straight after this with no save between, so the sample depends on
        // learn() storing the binding itself. An action has to be learning before it is given a
        // key.
        std::ignore = bindings.learn (juce::KeyPress (juce::KeyPress::F11Key, juce::ModifierKeys::shiftModifier, 0));
        return { { "shortcuts.xml", bytesOf (settingsFolder().getChildFile ("shortcuts.xml")) } };
    }

    void read (const Files& files) override
    {
        putFiles (settingsFolder(), files);
        // Constructed only after the files are in place, because nothing else here tells the
        // bindings to load.
        const ShortcutBindings bindings;

        // Goes both ways, from action to key and from key back to action, so that a key taken from
        // damaged text is described and compared as well as parsed.
        for (int action = 0; action < numShortcutActions; ++action)
        {
            const auto key = bindings.getKeyOf ((ShortcutAction) action);
            std::ignore = key.getTextDescription();
            std::ignore = bindings.findAction (key);
        }
    }
};

// Imports a map file into a running engine and then plays every source the map names.
class MidiMapReader final : public SettingsReader
{
public:
    Files writeSample() override
    {
        auto& map = machine.engine.midi.map;
        // The bindings cover a controller, a note and the pitch wheel, and one has a pass mode of
        // its own, so the exported file holds each of these forms.
        map.addMidiBinding (1007, "masterVolume");
        map.addMidiBinding (2000 + firstNoteCode + 60, "play_button");
        map.addMidiBinding (pitchWheelCode, "INST_3_cutoff");
        map.addMidiBinding (21, "arm_2");
        map.setMidiPassMode (21, "arm_2", MidiPassMode::neverPass);
        std::ignore = exportMidiMap (map, file);
        return { { file.getFileName(), bytesOf (file) } };
    }

    void read (const Files& files) override
    {
        putFiles (file.getParentDirectory(), files);
        const auto imported = importMidiMap (file);
        auto& map = machine.engine.midi.map;
        // Counted before the import is applied, while the map still holds only what was there
        // before.
        std::ignore = countMidiMapConflicts (map, imported);
        // The mode changes with each read: calls 0 to 4 use modes 0 to 4, and call 5 starts again
        // at 0. The same bytes can therefore take another path on a later read.
        std::ignore = applyImportedMidiMap (map, imported, (MidiImportMode) (calls++ % 5));

        // Every source the map now names, as a controller, a note and the wheel would send it.
        for (const auto& binding : map.getMidiBindings())
        {
            // JUCE builds channel messages for channels 1 to 16 only, while an imported key may
            // give another number: 0 is sent as 1 and 40 as 16.
            const auto channel = juce::jlimit (1, 16, midiChannelOf (binding.key));
            const auto code = midiCodeOf (binding.key);
            // The ranges are tested from the highest down, as the wheel's code would pass the note
            // test too. The masks keep data bytes within 0 to 127, so firstNoteCode + 60 is sent
            // as note 60. A wheel value of 12000 lies off the centre of 8192.
            machine.send (code >= pitchWheelCode ? juce::MidiMessage::pitchWheel (channel, 12000)
                          : code >= firstNoteCode
                              ? juce::MidiMessage::noteOn (channel, (code - firstNoteCode) & 0x7f, (juce::uint8) 100)
                              : juce::MidiMessage::controllerEvent (channel, code & 0x7f, 90));
        }

        machine.run (0.01);
        runPendingMessages();
        // Cleared only after the audio and the pending messages have run, so that the bindings are
        // in force while the messages are handled and the next read starts from an empty map.
        map.setMidiBindings ({});
    }

    // The map file lies on the desktop, outside the folders that the base class names.
    juce::Array<juce::File> ownFolders() const override
    {
        return { settingsFolder(), temporaryFolder(), file.getParentDirectory() };
    }

private:
    Machine machine;
    const juce::File file = desktopFolder().getChildFile ("Map.qxmidi");
    int calls = 0;
};

// Covers three files with a parser each: the known plugin list, a scan's reply and the block list.
class PluginListReader final : public SettingsReader
{
public:
    Files writeSample() override
    {
        juce::OwnedArray<juce::PluginDescription> descriptions;

        for (const auto* name : { "Plate", "Bass Station" })
        {
            auto* description = descriptions.add (new juce::PluginDescription);
            description->name = description->descriptiveName = name;
            description->pluginFormatName = "VST3";
            description->category = "Fx";
            description->manufacturerName = "Maker";
            description->fileOrIdentifier = "/usr/lib/vst3/" + juce::String (name) + ".vst3";
            description->uniqueId = description->deprecatedUid = (int) juce::String (name).hashCode();
            // True for "Bass Station" and false for "Plate", so the sample has one instrument and
            // one effect for the two menus that read() builds.
            description->isInstrument = description->name.startsWith ("Bass");
            description->numInputChannels = 2;
            description->numOutputChannels = 2;
            // The list takes a copy; the array keeps its own description, which the scan reply is
            // written from below.
            list.addType (*description);
        }

        // Has to come before the return, which reads the block list file back from disk.
        std::ignore = blockPlugin (juce::File ("/usr/lib/vst3/Crash.vst3"));
        // The lines of noise around the reply make the parser find it among other output.
        return { { "known_plugins.xml", bytesOf (list.createXml()->toString()) },
                 { "scan_reply.txt", bytesOf ("noise\n" + writeScanReply (descriptions) + "\nmore noise") },
                 { blockListFile().getFileName(), bytesOf (blockListFile()) } };
    }

    void read (const Files& files) override
    {
        putFiles (settingsFolder(), files);
        // Created after the files are placed, so that its known plugins come from them.
        const PluginHost host;
        const auto known = host.knownPluginList.getTypes();
        std::ignore = makePluginLibraryMenu (known, SlotKind::instrument);
        std::ignore = makePluginLibraryMenu (known, SlotKind::trackInsert);

        const auto scanned = parseScanReply (settingsFolder().getChildFile ("scan_reply.txt").loadFileAsString());
        // Goes through addType() because a reply may name the same plugin twice; JUCE then
        // replaces the entry and does not add a second.
        juce::KnownPluginList merged;

        for (const auto& description : scanned)
            merged.addType (description);

        // Looks up a plugin that the sample blocked and then adds another, so the list is both
        // searched and extended.
        std::ignore = isPluginBlocked (juce::File ("/usr/lib/vst3/Crash.vst3"));
        std::ignore = blockPlugin (juce::File ("/usr/lib/vst3/Other.vst3"));
    }

private:
    juce::KnownPluginList list;
};

/** Our own remote commands between the usual traffic of a keyboard, as one stream of bytes from the port. */
class SysExReader final : public Reader
{
public:
    Files writeSample() override
    {
        juce::MemoryOutputStream stream;
        // Frames a command as the shared header, the body and the closing byte. Body bytes must
        // stay below 0x80, since a higher one would be a status byte inside the message.
        const auto addRemote = [&] (std::initializer_list<std::uint8_t> body)
        {
            stream.write (remoteSysExHeader.data(), remoteSysExHeader.size());

            for (const auto byte : body)
                stream.writeByte ((char) byte);

            stream.writeByte ((char) endOfSysEx);
        };

        for (const auto& message :
             { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), juce::MidiMessage::controllerEvent (1, 7, 64),
               juce::MidiMessage::pitchWheel (1, 9000), juce::MidiMessage::noteOff (1, 60) })
            stream.write (message.getRawData(), (size_t) message.getRawDataSize());

        addRemote ({ (std::uint8_t) RemoteCommand::armFirstTrack });
        addRemote ({ (std::uint8_t) RemoteCommand::masterVolume, 100 });
        addRemote ({ (std::uint8_t) RemoteCommand::play });
        // The sum is an int, but a constant one that fits a byte, so the braces accept it without
        // a narrowing error.
        addRemote ({ (std::uint8_t) RemoteCommand::muteFirstTrack + 1 });
        addRemote ({ (std::uint8_t) RemoteCommand::toggleHalfSpeed });
        addRemote ({ (std::uint8_t) RemoteCommand::stop });
        // The name is only a key: read() takes the first entry straight from memory and puts no
        // file on disk. There must be at least one entry.
        return { { "messages", stream.getMemoryBlock() } };
    }

    /** As a driver would: split into messages by the stream's own rules, with running status. */
    void read (const Files& files) override
    {
        const auto& bytes = files.begin()->second;
        const auto* data = static_cast<const juce::uint8*> (bytes.getData());
        auto left = (int) bytes.getSize();
        auto lastStatus = 0;

        while (left > 0)
        {
            auto used = 0;
            // Sets used to the number of bytes taken: 3 for the sample's opening note-on. The
            // final false says that a SysEx message carries no length prefix and runs to its end
            // byte.
            const juce::MidiMessage message (data, left, used, lastStatus, 0.0, false);

            // Without progress the loop would never end, and a negative count would step back
            // before the data.
            if (used <= 0)
                break;

            if (message.getRawDataSize() > 0)
                machine.send (message);

            data += used;
            left -= used;
        }

        machine.run (0.01);
        runPendingMessages();
        // The bytes may hold a play command, so the transport is stopped before the next read.
        machine.press (TransportState::stop);
    }

    juce::Array<juce::File> ownFolders() const override { return { settingsFolder(), temporaryFolder() }; }

private:
    Machine machine;
};
} // namespace

std::unique_ptr<Reader> makeShortcutReader()
{
    return std::make_unique<ShortcutReader>();
}

std::unique_ptr<Reader> makeMidiMapReader()
{
    return std::make_unique<MidiMapReader>();
}

std::unique_ptr<Reader> makePluginListReader()
{
    return std::make_unique<PluginListReader>();
}

std::unique_ptr<Reader> makeSysExReader()
{
    return std::make_unique<SysExReader>();
}
} // namespace corvan::test
