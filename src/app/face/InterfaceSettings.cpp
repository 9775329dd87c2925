/*
 * Loads the face's choices from the theme file and writes them back one attribute at a time. The
 * public constructor reads the file once and hands it to the private one, which fills the switches
 * and the view state. Later changes go through Switch::set, which updates the value in memory and
 * the stored one together.
 */
#include "app/face/InterfaceSettings.h"

#include "appearance/themes/ThemeFile.h"

namespace corvan
{
namespace
{
constexpr auto textScaleAttribute = "mainUiTextScale", clipHoldAttribute = "clipHoldMode";

float readFactor (const juce::XmlElement& file, const char* attribute, double largest)
{
    const auto factor = file.getDoubleAttribute (attribute, 1.0);
    // Missing, smaller and negative factors all become 1, so a stored 0.5 reads as 1 and a stored
    // 9 as the largest allowed.
    return factor > 1.0 ? (float) std::min (factor, largest) : 1.0f;
}
} // namespace

InterfaceSettings::Switch::Switch (const juce::XmlElement& file, const char* attribute, bool initial)
    : name (attribute),
      on (file.getBoolAttribute (attribute, initial))
{
}

void InterfaceSettings::Switch::set (bool shouldBeOn)
{
    on = shouldBeOn;
    storeThemeSetting (name, on);
}

InterfaceSettings::InterfaceSettings (ViewState& view) : InterfaceSettings (view, readThemeFile()) {}

// An empty file marks a first start. The switches are declared after isFirstStart, so it is
// already known when the wide layout takes it as its initial value.
InterfaceSettings::InterfaceSettings (ViewState& view, const juce::XmlElement& file)
    : isFirstStart (file.getNumAttributes() == 0),
      useModernUI (file, "useModernUI", false),
      minimalWideLayout (file, "minimalWideLayout", isFirstStart),
      showDustCover (file, "showDustCover", true),
      lockDustCover (file, "lockDustCover", false)
{
    const auto clipHold = file.getIntAttribute (clipHoldAttribute, (int) ClipHoldMode::threeSeconds);

    view.mainUiTextScale = readFactor (file, textScaleAttribute, 1.3);
    view.mainUiZoom = readFactor (file, "mainUiZoom", 2.5);
    // A stored number outside the enum's range ends up at the nearer end of it.
    view.clipHoldMode = std::clamp ((ClipHoldMode) clipHold, ClipHoldMode::momentary, ClipHoldMode::untilCleared);
}

void InterfaceSettings::storeDefaults (const ViewState& view)
{
    // Setting a switch to its own value looks idle, but it writes the attribute to the file.
    useModernUI.set (useModernUI.isOn());
    minimalWideLayout.set (minimalWideLayout.isOn());
    storeThemeSetting (textScaleAttribute, view.mainUiTextScale.get());
    storeThemeSetting (clipHoldAttribute, (int) view.clipHoldMode.get());
}

bool InterfaceSettings::takeNewsOfUpdate()
{
    constexpr auto attribute = "lastSeenVersion";
    const auto seen = readThemeFile().getStringAttribute (attribute);

    if (seen == CORVAN_VERSION)
        return false;

    storeThemeSetting (attribute, CORVAN_VERSION);
    // An empty attribute means that no version was noted before, so this run is recorded but isn't
    // reported as an update.
    return seen.isNotEmpty();
}

FaceVariant InterfaceSettings::getVariant() const noexcept
{
    if (! useModernUI.isOn())
        return FaceVariant::skinned;

    return minimalWideLayout.isOn() ? FaceVariant::wide : FaceVariant::minimal;
}
} // namespace corvan
