#pragma once

#include "appearance/looks/CustomLookAndFeel.h"
#include "lounge/LoungePlayer.h"
#include "lounge/LoungeService.h"
#include "lounge/LoungeWorker.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The lounge's page: the library of shared mixdowns, a deck that plays them, who else is online, and the user's
    uploads. No command of the application makes one. Message thread; its requests run on threads of its own, which
    it cancels and joins when it goes.
*/
class LoungeRoomComponent : public juce::Component, private juce::Timer, private juce::ListBoxModel
{
public:
    LoungeRoomComponent (SpoolvaneDelayAudioProcessor&, LoungeService,
                         std::unique_ptr<LoungeExchange> = std::make_unique<UnavailableLoungeExchange>());
    ~LoungeRoomComponent() override;

    /** Shares a mixdown under this title, replacing the user's tape in the lounge. */
    void uploadMixdown (const juce::File&, const juce::String& title);
    void onUploadFinished (bool succeeded, const juce::String& message);

    /** Stores the name in the lounge's settings, and appears under it from now on. */
    void saveLoungeUserName();

    void refreshLoungeLibrary();

    /** Shows the cached tape at once, or fetches it first. */
    void playLoungeTape (const juce::String& address);

    const LoungeLibrary& getTapes() const noexcept { return tapes; }
    LoungePlayer& getPlayer() noexcept { return player; }
    bool isBusy() const noexcept { return busy; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

private:
    void timerCallback() override;
    int getNumRows() override { return tapes.size(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;

    void loadLoungeBackground();
    void showPlayerState();

    /** Runs on one of the page's threads, whose requests the page calls off when it goes. */
    void launch (std::function<void (LoungeCancel&)> work);

    juce::TextButton exitButton { "Exit Room" };
    juce::TextEditor nameField;
    juce::TextButton playKey, stopKey, backKey, forwardKey, returnKey;

    SpoolvaneDelayAudioProcessor& processor;
    const LoungeService service;
    CustomLookAndFeel keyLook;
    LoungeWorker worker;
    juce::ListBox tapeList { "Tapes", this };
    LoungePlayer player;
    bool busy = false;
    LoungeLibrary tapes;

    /** The tape last chosen, which a download of another leaves alone, and the tapes being fetched. */
    juce::String chosenTape;
    juce::StringArray tapesFetched;
    float reelSpeed = 0.0f, armSwing = 0.0f, reelAngle = 0.0f;
    juce::Image background;

    /** Who the user is to the service, for this run of the page. */
    const juce::String account = juce::Uuid().toString();

    LoungeCancel requests;
    juce::ThreadPool jobs { 2 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (LoungeRoomComponent)
};
} // namespace corvan
