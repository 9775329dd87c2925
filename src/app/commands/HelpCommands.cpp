/*
 * Opens the information panels, the manual and the feedback mail, and explains the old mix bus.
 * Each command reads the settings when it runs, so an address changed after construction is used.
 * The panels go through `showPanel`, which adds the action that closes them; the mail draws its
 * details from `describeSystem`.
 */
#include "app/commands/HelpCommands.h"

#include "tools/info/AboutPanel.h"
#include "tools/info/SpecialThanksPanel.h"
#include "tools/info/WhatsNewPanel.h"

namespace corvan
{
namespace
{
juce::String describeSystem()
{
    using Stats = juce::SystemStats;

    // The blank line keeps the specs apart from the prompt they are appended to, leaving the user
    // room to write above them.
    juce::String text = "\n\n--- System Specs ---\n";

    return text << "OS: " << Stats::getOperatingSystemName() << "\n"
                << "CPU: " << Stats::getCpuSpeedInMegahertz() << "MHz (" << Stats::getNumCpus() << " cores)\n"
                << "RAM: " << Stats::getMemorySizeInMegabytes() << "MB\n"
                << "App Version: " << CORVAN_VERSION << "\n";
}

/** The names on the thanks panel, in alphabetical order. */
juce::StringArray supporters()
{
    return {};
}

// Needs nothing of the family, so it serves directly as the command's action.
void explainLegacyMixBus()
{
    showNotice ("Legacy Mix Bus",
                "This reel was made before the Unity Gain update, so it still uses the old mix bus: a -9 dB pad into a "
                "hard-clipped master. That's why it sounds the way it always has.\n\n"
                "New reels use Unity Gain instead. No pad, and a tape-style ceiling on the master instead of hard "
                "clipping.\n\n"
                "To switch this reel over, go to Settings > Mix Bus. It will get about 9 dB louder.");
}
} // namespace

HelpCommands::HelpCommands (const CommandContext& context) : CommandFamily (context)
{
    commands.add (command::about, [this] { showPanel<AboutPanel> (Panel::about, engine.settings.siteAddress); });
    commands.add (command::specialThanks,
                  [this] { showPanel<SpecialThanksPanel> (Panel::specialThanks, supporters()); });
    commands.add (command::whatsNew, [this] { showPanel<WhatsNewPanel> (Panel::whatsNew); });
    commands.add (command::manual, [this] { openManual(); });
    commands.add (command::sendFeedback, [this] { composeFeedbackMail(); });
    commands.add (command::explainLegacyMixBus, explainLegacyMixBus);
}

void HelpCommands::openManual() const
{
    // Without a site address the command does nothing.
    if (const auto& site = engine.settings.siteAddress; site.isNotEmpty())
        juce::URL (site).getChildURL ("corvanmanual.html").launchInDefaultBrowser();
}

void HelpCommands::composeFeedbackMail() const
{
    const auto& address = engine.settings.feedbackAddress;
    const auto body = "Describe your issue or feedback here:" + describeSystem();
    // Copied before the mail is tried, so the text can still be pasted when no mail program opens.
    juce::SystemClipboard::copyTextToClipboard (body);

    juce::String notice = "System specs have been copied to your clipboard!";

    // Without an address no mail is started, and the notice speaks of the clipboard alone.
    if (address.isNotEmpty())
    {
        notice << "\n\nIf your email client didn't open, please email " << address << " and paste the info.";

        // `withParameter` keeps the values apart from the address, and the URL escapes their
        // spaces and line breaks when it is launched.
        juce::URL ("mailto:" + address)
            .withParameter ("subject", "QVZ Corvan Beta Feedback")
            .withParameter ("body", body)
            .launchInDefaultBrowser();
    }

    showNotice ("Beta Feedback", notice);
}
} // namespace corvan
