#pragma once

#include "SavedReel.h"

#include "reels/TrackFiles.h"
#include "support/BlockText.h"
#include "support/XmlFiles.h"

namespace corvan::test
{
using Versions = std::vector<int>;

/** Saves of "Song" that each put a version number of their own into every file, so that a copy can be told to hold
    the files of one save or of several.
*/
class VersionedReel : public SavedReel
{
protected:
    static constexpr std::array savedFiles { "track_1.wav", "track_2.wav", "automation.xml", "defects.gz",
                                             "settings.xml" };

    static int thousandths (float value) { return juce::roundToInt (value * 1000.0f); }

    /** As the pitch of both takes, the name of track 1, the first cell of its lane and of its defects. */
    void makeVersion (int version)
    {
        const auto fraction = (float) version / 1000.0f;

        for (const auto track : { 0, 1 })
            recordTake (track, version);

        engine.parameters.setTrackName (0, juce::String (version));
        engine.automation.fillLane (0, std::vector { fraction });
        engine.reel.track (0).getDefects().set (0, 0, fraction);
    }

    /** Read from the files themselves, -1 for one that is missing or unreadable. */
    static Versions versionsInFolder (const juce::File& folder)
    {
        const auto takeIn = [&] (int track)
        {
            const auto clip = readAudioFile (trackFileIn (folder, track));
            return clip ? hzOf (between (channelOf (clip->samples), 0.0, takeSeconds, clip->sampleRate),
                                clip->sampleRate)
                        : -1;
        };

        Versions versions { takeIn (0), takeIn (1) };

        const auto settings = readXmlFile (settingsFileIn (folder));
        versions.push_back (settings != nullptr ? settings->getIntAttribute ("TrackName_1", -1) : -1);

        const auto automation = readXmlFile (automationFileIn (folder));
        const auto* lane = automation != nullptr ? automation->getChildByAttribute ("id", "0") : nullptr;
        const auto cells = lane != nullptr ? fromBlockText (lane->getStringAttribute ("data")) : std::nullopt;
        versions.push_back (cells && cells->getSize() >= sizeof (float)
                                ? thousandths (static_cast<const float*> (cells->getData())[0])
                                : -1);

        Reel defects;
        EXPECT_TRUE (defects.replaceTape (1, rate, 4096));
        readDefects (defectsFileIn (folder), defects);
        versions.push_back (thousandths (defects.track (0).getDefects().get (0, 0)));
        return versions;
    }

    Versions versionsInFiles (ReelSaveSlot slot) const { return versionsInFolder (slotFolderOf (song, slot)); }

    /** The same, as the engine has them once the slot is open. */
    Versions versionsOnOpen (ReelSaveSlot slot)
    {
        EXPECT_THAT (session.loadSlot (slot), Succeeded());
        return versionsOnTape();
    }

    Versions versionsOnTape() const
    {
        return { takeOnTape (0), takeOnTape (1), engine.parameters.getTrackName (0).getIntValue(),
                 thousandths (engine.automation.copyLane (0)[0]),
                 thousandths (engine.reel.track (0).getDefects().get (0, 0)) };
    }

    static testing::Matcher<Versions> wholly (int former, int latter)
    {
        const auto numFiles = savedFiles.size();
        return testing::AnyOf (Versions (numFiles, former), Versions (numFiles, latter));
    }

    /** Hidden names: a journal, or a file that was being written. */
    static std::size_t leftoversIn (const juce::File& folder)
    {
        const auto hidden = folder.findChildFiles (juce::File::findFilesAndDirectories, true, ".*");
        return (std::size_t) std::ranges::count_if (hidden, [] (const juce::File& file)
                                                    { return file.getFileName() != FolderHold::formerFileName; });
    }
};
} // namespace corvan::test
