/*
 * Makes sample files of skins, themes, instrument presets, sampler kits and loops, and runs the
 * program's loading code over files of the same names. In each class writeSample uses the
 * program's own saving code and returns the bytes by name; read puts the files it is given in
 * place, loads them and goes on to use what came of it, by playing it for instance. Most results
 * are ignored, since a refusal is as fair an outcome as a success. Some entries are fetched with
 * at, so their names must agree between the two methods and be present.
 */
#include "appearance/skins/SkinLibrary.h"
#include "appearance/skins/SkinManager.h"
#include "appearance/themes/ThemeController.h"
#include "appearance/themes/ThemeFile.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "hostile/Readers.h"
#include "instruments/Catalogue.h"
#include "instruments/presets/PresetStore.h"
#include "instruments/sampler/KitLibrary.h"
#include "instruments/sampler/PadSamplerEngine.h"
#include "instruments/sampler/SamplerKit.h"
#include "loopbench/LoopBin.h"
#include "loopbench/LoopPreset.h"
#include "platform/UserFolders.h"
#include "support/Archives.h"
#include "support/AudioFiles.h"
#include "support/XmlFiles.h"

namespace corvan::test
{
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

// The same samples in every channel; 0.1 s at 48 kHz makes 4800 of them.
juce::AudioBuffer<float> toneOf (double hz, double seconds, int numChannels)
{
    const auto samples = sine (hz, seconds, rate);
    juce::AudioBuffer<float> audio (numChannels, (int) samples.size());

    for (int channel = 0; channel < numChannels; ++channel)
        audio.copyFrom (channel, 0, samples.data(), (int) samples.size());

    return audio;
}

/** Plays a chord into the instrument for a few blocks. */
void playChord (Instrument& instrument)
{
    instrument.prepare (rate, blockSize);
    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer in, out;

    // In General MIDI 36 and 38 are a bass drum and a snare, and 60, 64 and 67 are a C major
    // chord, so drum pads and keyboards both get notes. All start on the first sample.
    for (const auto note : { 36, 38, 60, 64, 67 })
        in.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

    for (int block = 0; block < 4; ++block)
    {
        audio.clear();
        out.clear();
        instrument.render ({ .audio = audio, .midiIn = in, .midiOut = out, .time = { .rolling = true } });
        // Only the first block carries the notes. The other three, 768 samples, render what they
        // set going.
        in.clear();
    }
}

// Covers three kinds of input: skin archives, the state file that the manager starts from, and
// plain pictures for a single slot.
class SkinReader final : public Reader
{
public:
    Files writeSample() override
    {
        Skin skin;
        skin.options.colours[SkinColourSlot::scribble] = juce::Colours::orange;

        for (const auto slot : { SkinImageSlot::backdrop, SkinImageSlot::knobWhite })
        {
            juce::Image image (juce::Image::ARGB, 24, 16, true);
            juce::Graphics (image).fillAll (juce::Colours::teal);
            juce::MemoryOutputStream png;
            juce::PNGImageFormat().writeImageToStream (image, png);
            // Keeps the picture both as pixels and as PNG bytes. The bytes are returned below as
            // "picture.png", and the pixels are encoded again for the JPEG.
            skin.images[slot] = { image, png.getMemoryBlock() };
        }

        std::ignore = writeSkinArchive (archive, skin, "Teal");
        // The archive is imported and an option changed so that there is a state to save. The
        // messages are run before the state file is read below, so that a save which waits for
        // them is in it.
        SkinManager saved;
        std::ignore = saved.importAndSaveSkin (archive);
        saved.setOption (&SkinOptions::tapeStrip, false);
        runPendingMessages();

        juce::MemoryOutputStream jpeg;
        juce::JPEGImageFormat().writeImageToStream (skin.images[SkinImageSlot::backdrop].image, jpeg);

        // One white pixel.
        constexpr std::string_view gif { "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02"
                                         "D\x01\0;",
                                         35 };

        // "Stored.qxskin" is not written to disk here: storedCopyOf derives its bytes from the
        // archive, and it becomes a file only in read.
        return {
            { archive.getFileName(), bytesOf (archive) }, { stored.getFileName(), storedCopyOf (archive) },
            { "state", bytesOf (getSkinStateFile()) },    { "picture.png", skin.images[SkinImageSlot::backdrop].png },
            { "picture.jpg", jpeg.getMemoryBlock() },     { "picture.gif", { gif.data(), gif.size() } }
        };
    }

    void read (const Files& files) override
    {
        putFiles (archive.getParentDirectory(), files);
        SkinManager manager;

        // The pictures go to a slot that the sample skin leaves empty.
        for (const auto* picture : { "picture.png", "picture.jpg", "picture.gif" })
            std::ignore = manager.loadSlotImage (SkinImageSlot::chassis, archive.getSiblingFile (picture));

        for (const auto& file : { archive, stored })
        {
            // Whatever preset is current afterwards gets loaded, whether or not the import was
            // accepted. One manager takes both archives, so the second meets what the first left
            // behind.
            std::ignore = manager.importAndSaveSkin (file);
            std::ignore = manager.loadSkin (manager.getPreset());
        }

        // What was taken in is read back as the next start would, under a state that may be damaged too.
        runPendingMessages();
        // Has to come after the messages have run, or a save still pending from `manager` could
        // overwrite these bytes before `next` reads them.
        getSkinStateFile().replaceWithData (files.at ("state").getData(), files.at ("state").getSize());
        const SkinManager next;
        // Asks for one of the two slots that the sample fills.
        std::ignore = next.imageInForce (SkinImageSlot::backdrop);
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { archive.getParentDirectory(), settingsFolder(), temporaryFolder() };
    }

private:
    const juce::File archive = desktopFolder().getChildFile ("Teal.qxskin");
    const juce::File stored = archive.getSiblingFile ("Stored.qxskin");
};

// Covers the two places a theme comes from: a file that the user imports, and the program's own
// theme file, which also holds the presets.
class ThemeReader final : public Reader
{
public:
    Files writeSample() override
    {
        // Sets the palette before both the preset and the export are written, so that they hold a
        // known one whatever the controller started with.
        controller.editPalette ([] (ThemePalette& palette) { palette = ThemePalette::builtIn (true); });
        controller.writeThemePreset ("Night");
        std::ignore = controller.exportThemeFile (exported);
        return { { exported.getFileName(), bytesOf (exported) }, { "theme", bytesOf (themeFilePath()) } };
    }

    void read (const Files& files) override
    {
        putFiles (exported.getParentDirectory(), files);
        // The entry is called "theme", which need not be the name of the program's own file, so
        // its bytes are copied there. This comes before the first read of the theme.
        themeFilePath().replaceWithData (files.at ("theme").getData(), files.at ("theme").getSize());

        ThemePalette palette = ThemePalette::builtIn (false);
        readModernTheme (palette);
        const auto root = readThemeFile();

        // Presets are numbered from 0. `root` is read once, before the loop, so all lookups search
        // the same document; an empty list means no lookup.
        for (int number = 0; number < listThemePresetNames().size(); ++number)
            std::ignore = findThemePreset (root, number);

        std::ignore = controller.importThemeFile (exported);
        // Applied without asking whether the import worked or a first preset exists, so the
        // controller also meets a number with nothing behind it.
        controller.applyThemePreset (0);
        juce::PopupMenu menu;
        controller.buildThemeMenu (menu);
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { exported.getParentDirectory(), settingsFolder(), temporaryFolder() };
    }

private:
    // Declared ahead of `controller`, which is given `look` and reaches `analogVu` through its two
    // functions. Members are destroyed in reverse order, so both outlast it.
    ModernLookAndFeel look;
    bool analogVu = false;
    ThemeController controller { look, { [this] { return analogVu; }, [this] (bool on) { analogVu = on; } } };
    const juce::File exported = desktopFolder().getChildFile ("Night.qvztheme");
};

/** A preset of every built-in instrument, as its editor saves it. */
class PresetReader final : public Reader
{
public:
    Files writeSample() override
    {
        Files files;

        // Counts up from 1 until makeInstrument returns null, so a new type at the end is covered
        // without a change here, but a gap in the numbers would end the loop early. The number
        // becomes the file's name, from which read recovers the type: 3 is saved as "3.xml".
        for (int type = 1; auto instrument = makeInstrument ((InstrumentType) type); ++type)
        {
            juce::XmlElement preset (PresetStore::rootTag);
            instrument->writePreset (preset);
            files[juce::String (type) + ".xml"] = bytesOf (preset.toString());
        }

        return files;
    }

    void read (const Files& files) override
    {
        putFiles (store.getFolder(), files);

        for (const auto& name : store.list())
        {
            const auto preset = store.read (name);
            // getIntValue reads the digits at the start of the name, so "3" gives type 3, and a
            // name that starts with none gives 0.
            const auto instrument = makeInstrument ((InstrumentType) name.getIntValue());

            // A preset that can't be read is passed over. One that can is played as well, since a
            // bad value may do no harm until the instrument renders with it.
            if (preset != nullptr && instrument != nullptr)
            {
                instrument->readPreset (*preset);
                playChord (*instrument);
            }
        }
    }

    juce::Array<juce::File> ownFolders() const override { return { store.getFolder(), temporaryFolder() }; }

private:
    const PresetStore store { "Hostile" };
};

/** A kit of two pads, both as the archive that is shared and as the sampler's own working file. */
class KitReader final : public Reader
{
public:
    Files writeSample() override
    {
        const auto wav = desktopFolder().getChildFile ("hit.wav");
        std::ignore = writeWavFile (wav, toneOf (220.0, 0.1, 1), rate);
        // Two pads that are not neighbours, both from the one file.
        std::ignore = importFileIntoPad (sampler, 0, wav);
        std::ignore = importFileIntoPad (sampler, 3, wav);
        std::ignore = saveSamplerPresetAs (sampler, "Shared");
        // The entries are packed under "Shared/", so the archive holds the preset as a folder
        // rather than as loose files.
        std::ignore = packArchive (archive, entriesOfFolder (samplerPresetFolder ("Shared"), "Shared/"));
        // Removes the unpacked preset, so that the archive is what is left of it.
        samplerPresetFolder ("Shared").deleteRecursively();
        // "kit.xml" is not written here directly: the calls on the sampler above have to have left
        // it in the settings folder by now.
        return { { archive.getFileName(), bytesOf (archive) },
                 { stored.getFileName(), storedCopyOf (archive) },
                 { "kit.xml", bytesOf (settingsFolder().getChildFile ("SamplerKit/kit.xml")) } };
    }

    void read (const Files& files) override
    {
        putFiles (archive.getParentDirectory(), files);
        const auto kit = files.at ("kit.xml");
        // Put in its place before loadSamplerKit runs, as that call is given only the engine and
        // no file.
        settingsFolder().getChildFile ("SamplerKit/kit.xml").replaceWithData (kit.getData(), kit.getSize());

        // Each load gets an engine of its own, so no pad from an earlier kit can hide one that is
        // missing.
        PadSamplerEngine fromWorkingFile;
        loadSamplerKit (fromWorkingFile);
        playChord (fromWorkingFile);

        const auto unpacked = samplerPresetFolder ("Unpacked");

        for (const auto& file : { archive, stored })
        {
            if (unpackKit (file, unpacked).wasOk())
            {
                PadSamplerEngine fromArchive;
                std::ignore = loadSamplerPreset (fromArchive, unpacked);
                // Played even if the load has reported a failure, so an engine that was only
                // partly filled is rendered too.
                playChord (fromArchive);
            }

            // Done after a refused archive as well, so that nothing it left there mixes with what
            // the next one unpacks.
            unpacked.deleteRecursively();
        }
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { archive.getParentDirectory(), settingsFolder(), temporaryFolder() };
    }

private:
    PadSamplerEngine sampler;
    const juce::File archive = desktopFolder().getChildFile ("Shared.zip");
    const juce::File stored = archive.getSiblingFile ("Stored.zip");
};

// A loop preset in XML, taken in through the loop bin and then played on the bench.
class LoopReader final : public Reader
{
public:
    Files writeSample() override
    {
        machine.engine.benches.enable (bench);
        // The length handed over matches the audio: 0.5 s at 48 kHz is 24,000 samples.
        bench.loadAudio (toneOf (330.0, 0.5, 2), (int) (0.5 * rate), true);
        bench.state.taps[1].on = true;
        return { { file.getFileName(), bytesOf (createLoopPresetXml (bench.state)->toString()) } };
    }

    void read (const Files& files) override
    {
        putFiles (file.getParentDirectory(), files);
        // Empties the bin's folder first, so that loops from earlier calls neither pile up nor
        // affect this import.
        bin.getStore().getFolder().deleteRecursively();
        std::ignore = bin.importLoopFile (file);
        // Played even when the import was refused, with whatever the bench then holds. The machine
        // runs after the command, for 0.03 s or 1440 samples, so that there is audio to render.
        bench.state.command (LoopTransport::play);
        machine.run (0.03);
        runPendingMessages();
    }

    juce::Array<juce::File> ownFolders() const override
    {
        return { file.getParentDirectory(), settingsFolder(), temporaryFolder() };
    }

private:
    // The order matters: `bench` refers into `machine`, and `bin` is built on `bench`. They are
    // made in this order and destroyed in reverse, so `bin` goes while the machine still stands.
    Machine machine { rate };
    LoopBenchHost& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    LoopBin bin { bench };
    const juce::File file = desktopFolder().getChildFile ("Loop.xml");
};
} // namespace

std::unique_ptr<Reader> makeSkinReader()
{
    return std::make_unique<SkinReader>();
}

std::unique_ptr<Reader> makeThemeReader()
{
    return std::make_unique<ThemeReader>();
}

std::unique_ptr<Reader> makePresetReader()
{
    return std::make_unique<PresetReader>();
}

std::unique_ptr<Reader> makeKitReader()
{
    return std::make_unique<KitReader>();
}

std::unique_ptr<Reader> makeLoopReader()
{
    return std::make_unique<LoopReader>();
}
} // namespace corvan::test
