/*
 * Keeps the preferences that outlast a reel in one XML file, driven by a table that ties each
 * attribute name to a flag, a text or a parameter. The constructor fills the table, notes the
 * flags' defaults and then reads the file. Later calls to apply() read again just the keys that
 * still count on that occasion. Saving rewrites the chosen attributes within the file as it
 * stands.
 */
#include "engine/GlobalSettings.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
juce::File settingsFile()
{
    return settingsFolder().getChildFile ("global_settings.xml");
}

// A parameter's default is normalized to 0..1, so it is converted to the parameter's own range
// first: on a linear range of 0 to 10, a default of 0.25 becomes 2.5. A missing attribute
// therefore resets the parameter to its default.
void read (const juce::XmlElement& root, const char* key, Parameter& parameter)
{
    const auto initial = parameter.ranged.getDefaultValue();

    if (parameter.ranged.isBoolean())
        parameter.setOn (root.getBoolAttribute (key, initial > 0.5f));
    else
        parameter.set ((float) root.getDoubleAttribute (key, parameter.ranged.convertFrom0to1 (initial)));
}

void write (juce::XmlElement& root, const char* key, const Parameter& parameter)
{
    if (parameter.ranged.isBoolean())
        root.setAttribute (key, parameter.isOn());
    else
        root.setAttribute (key, (double) parameter.get());
}

void write (juce::XmlElement& root, const char* key, const Relaxed<bool>& flag)
{
    root.setAttribute (key, flag.get());
}

void write (juce::XmlElement& root, const char* key, const juce::String& text)
{
    root.setAttribute (key, text);
}
} // namespace

GlobalSettings::GlobalSettings (Parameters& parameters, Notices& noticesToUse) : notices (noticesToUse)
{
    using enum Occasion;
    using enum Batch;

    // Each row holds the attribute name, a pointer to the setting, the last occasion on which it
    // is read and, for some, the batch it is saved with. The pointers lead into this object and
    // into the parameters, so both must stay where they are.
    keys = { { "customFolder1", &customFolder1, startUp, general },
             { "customFolder2", &customFolder2, startUp, general },
             { "showClickOnWave", &showClickOnWave, stateRestore, general },
             { "showTrackNameOnWave", &showTrackNameOnWave, stateRestore, general },
             { "exportAlignToInPoint", &exportAlignToInPoint, stateRestore, general },
             { "transportStartsDevices", &transportStartsDevices, stateRestore, general },
             { "deviceBarLaunch", &deviceBarLaunch, stateRestore, general },
             { "minimalVuMeters", &minimalVuMeters, stateRestore, general },
             { "shuttleVol", &parameters.shuttleVolume, stateRestore, general },
             { "momentaryTransport", &parameters.momentaryTransport, reelLoad, transport },
             { "disableAutoDisarm", &parameters.disableAutoDisarm, reelLoad, transport },
             { "progressiveWind", &parameters.progressiveWind, startUp, transport },
             { "midiClockOut", &parameters.midiClock, startUp, transport },
             { "varispeedMusicalSnap", &varispeedMusicalSnap, reelLoad },
             { "enable3rdPartyPlugins", &enable3rdPartyPlugins, startUp },
             { "useCustomFoldersOnly", &useCustomFoldersOnly, startUp },
             { "updateHost", &updateHost, startUp },
             { "siteAddress", &siteAddress, startUp },
             { "feedbackAddress", &feedbackAddress, startUp },
             { "loungeAddress", &loungeAddress, startUp } };

    // Has to run before the first apply(), which overwrites the flags. Taken later, a value from
    // the file would pass for the default.
    for (auto& key : keys)
        if (const auto* flag = std::get_if<Relaxed<bool>*> (&key.setting))
            key.flagDefault = **flag;

    apply (startUp);
}

void GlobalSettings::apply (Occasion occasion)
{
    const auto root = readXmlFile (settingsFile());

    // Without a readable file, every setting keeps the value it has.
    if (root == nullptr)
        return;

    for (const auto& key : keys)
    {
        // A key is read on its own occasion and on those ordered before it, and later ones leave
        // its current value alone.
        if (occasion > key.readUpTo)
            continue;

        // A flag that the file lacks returns to its noted default, and a text that it lacks
        // becomes empty.
        if (const auto* flag = std::get_if<Relaxed<bool>*> (&key.setting))
            **flag = root->getBoolAttribute (key.name, key.flagDefault);
        else if (const auto* text = std::get_if<juce::String*> (&key.setting))
            **text = root->getStringAttribute (key.name);
        else
            read (*root, key.name, *std::get<Parameter*> (key.setting));
    }
}

void GlobalSettings::save (Setting setting) const
{
    // Settings are matched by the address they point to, not by their value, so two flags that are
    // both on are not confused.
    saveKeys ([setting] (const Key& key) { return key.setting == setting; });
}

void GlobalSettings::saveBatch (Batch batch) const
{
    saveKeys ([batch] (const Key& key) { return key.batch == batch; });
}

void GlobalSettings::saveKeys (const std::function<bool (const Key&)>& isWanted) const
{
    // Starts from what is stored, so that attributes outside this save keep their values in the
    // file.
    auto root = readXmlFile (settingsFile());

    if (root == nullptr)
        root = std::make_unique<juce::XmlElement> ("SETTINGS");

    for (const auto& key : keys)
        if (isWanted (key))
            std::visit ([&] (const auto* setting) { write (*root, key.name, *setting); }, key.setting);

    const auto written = writeXmlFile (settingsFile(), *root);

    // Only the first failure in a row shows a notice. Failing twice, succeeding and failing again
    // shows two: one for the first failure and one for the last, because the success resets the
    // flag.
    if (written.failed() && ! std::exchange (isFailing, true))
        notices.show ("Settings Not Saved",
                      "Your preferences could not be saved, so this change lasts only until Corvan quits.\n\n"
                          + written.getErrorMessage());

    isFailing = written.failed();
}
} // namespace corvan
