#pragma once

#include "engine/Notices.h"
#include "engine/Parameters.h"

#include <variant>

namespace corvan
{
/** The user's own preferences, which do not travel with a reel. Message thread; any thread may read the flags.

    Change a setting first, then save it. A save rewrites only its own keys, and one that fails leaves the setting in
    force for this run, and tells the user so.
*/
class GlobalSettings
{
public:
    /** Reads the file. */
    GlobalSettings (Parameters&, Notices&);

    juce::String customFolder1, customFolder2;
    Relaxed<bool> enable3rdPartyPlugins, useCustomFoldersOnly;
    Relaxed<bool> showClickOnWave { true }, showTrackNameOnWave, minimalVuMeters { true };
    Relaxed<bool> exportAlignToInPoint { true };
    Relaxed<bool> transportStartsDevices { true }, deviceBarLaunch { true };
    Relaxed<bool> varispeedMusicalSnap;

    /** The maker's addresses, which only an edit of the file sets. While one is empty, nothing is sent there or opened.
        The first two have a scheme and a host; the site holds the manual, the skins and the downloads.
    */
    juce::String updateHost, siteAddress, feedbackAddress;

    /** The lounge's web service, ending in "/lounge_api/". */
    juce::String loungeAddress;

    /** A reel or a state brings its own values for the parameters that are preferences too; these overrule them. */
    void applyAfterReelLoad() { apply (Occasion::reelLoad); }
    void applyAfterStateRestore() { apply (Occasion::stateRestore); }

    /** The custom folders, the display, export and device flags, and the cue level. */
    void saveGlobalSettings() const { saveBatch (Batch::general); }

    /** Momentary and progressive winding, auto-disarm and MIDI clock. */
    void writeTransportSettings() const { saveBatch (Batch::transport); }

    /** One of the members above, or one of the parameters that the file holds. */
    using Setting = std::variant<Relaxed<bool>*, juce::String*, Parameter*>;
    void save (Setting) const;

private:
    /** Each reads a part of what the one before it reads. */
    enum class Occasion
    {
        startUp,
        reelLoad,
        stateRestore
    };

    enum class Batch
    {
        none,
        general,
        transport
    };

    struct Key
    {
        const char* name;
        Setting setting;
        Occasion readUpTo;
        Batch batch = Batch::none;
        bool flagDefault = false;
    };

    void apply (Occasion);
    void saveBatch (Batch) const;
    void saveKeys (const std::function<bool (const Key&)>& isWanted) const;

    Notices& notices;
    std::vector<Key> keys;

    /** A slider saves at every step of a drag, and one notice is enough until a save succeeds again. */
    mutable bool isFailing = false;

    JUCE_DECLARE_NON_COPYABLE (GlobalSettings)
};
} // namespace corvan
