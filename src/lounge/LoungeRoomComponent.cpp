/*
 * Runs the lounge page on the message thread and leaves fetching and decoding to a pool of jobs. A
 * job carries copies of what it needs and a weak reference to the page, and posts its result back
 * with callAsync, where it is dropped if the page has gone. A clicked row becomes an address, then
 * a cached or downloaded file, then the tape in the player, whose state the keys, the timer and
 * the painting read. The processor holds a pointer to that player from the end of the constructor
 * to the start of the destructor.
 */
#include "lounge/LoungeRoomComponent.h"

#include "appearance/Fonts.h"
#include "appearance/ImageFiles.h"
#include "appearance/widgets/Alerts.h"
#include "lounge/LoungeCache.h"
#include "lounge/LoungeDeck.h"
#include "platform/UserFolders.h"
#include "support/AtomicFile.h"
#include "support/AudioFiles.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
// 167 ticks of 40 ms put about 6.7 s between two reports of presence while one page is ticking.
constexpr int tickMs = 40, ticksPerPresence = 167, listHeight = 150;
constexpr int backgroundTimeoutMs = 30000;
// In bytes, a picture of 1000 is refused and one of 1001 is tried, up to 16 MiB. The pixel limit
// is 67108864, as in 8192 x 8192.
constexpr juce::int64 shortestBackgroundBytes = 1001, longestBackgroundBytes = 16 << 20,
                      largestBackgroundPixels = 1 << 26;
constexpr auto nameKey = "lounge_username", backgroundName = "lounge_bgv2.png";

const juce::Colour uploaderColour { 0xff90ee90 };

/** Shared by every page, as presence is the user's, not the page's. */
int presenceTicks = 0;

/** In the form of the framework's properties files, which parse with declarations expanded. */
juce::File loungeSettingsFile()
{
    return loungeFolder().getChildFile ("QVZ_Lounge.settings");
}

constexpr auto propertiesTag = "PROPERTIES", valueTag = "VALUE";

// The first matching entry wins, even if its value is empty. "Guest" stands in only when the file
// or the entry is missing.
juce::String readLoungeUserName()
{
    if (const auto settings = readXmlFile (loungeSettingsFile(), propertiesTag))
        for (const auto* value : settings->getChildWithTagNameIterator (valueTag))
            if (value->getStringAttribute ("name") == nameKey)
                return value->getStringAttribute ("val");

    return "Guest";
}

juce::Result writeLoungeUserName (const juce::String& name)
{
    return updateXmlFile (loungeSettingsFile(), propertiesTag,
                          [&] (juce::XmlElement& settings)
                          {
                              // The search goes by attribute alone, so the tag is tested as well:
                              // the reader above looks at VALUE elements only and would never find
                              // the name under another tag.
                              auto* value = settings.getChildByAttribute ("name", nameKey);

                              if (value == nullptr || ! value->hasTagName (valueTag))
                                  value = settings.createNewChildElement (valueTag);

                              value->setAttribute ("name", nameKey);
                              value->setAttribute ("val", name);
                          });
}

juce::String orIfEmpty (const juce::String& text, const char* fallback)
{
    return text.isNotEmpty() ? text : fallback;
}
} // namespace

LoungeRoomComponent::LoungeRoomComponent (SpoolvaneDelayAudioProcessor& owner, LoungeService lounge,
                                          std::unique_ptr<LoungeExchange> exchange)
    : processor (owner),
      service (std::move (lounge)),
      worker (std::move (exchange))
{
    const std::pair<juce::TextButton*, const char*> keys[] { { &playKey, "play_button" },
                                                             { &stopKey, "stop_button" },
                                                             { &backKey, "rew_button" },
                                                             { &forwardKey, "ff_button" },
                                                             { &returnKey, "rtz_button" } };

    for (auto [key, id] : keys)
    {
        key->setComponentID (id);
        // The look is a member declared after the keys and so is destroyed before them, which is
        // why the destructor has to take it off each key.
        key->setLookAndFeel (&keyLook);
        addAndMakeVisible (key);
    }

    playKey.onClick = [this]
    {
        player.play();
        showPlayerState();
    };
    stopKey.onClick = [this]
    {
        player.stop();
        showPlayerState();
    };
    backKey.onClick = [this]
    {
        // The player stops this at the start of the tape: from 3 s, five seconds back gives 0. The
        // repaint is needed because the timer paints nothing once the reels and the arm are at
        // rest.
        player.skipSeconds (-5.0);
        repaint();
    };
    forwardKey.onClick = [this]
    {
        player.setPositionSeconds (player.getPositionSeconds() + 5.0);
        repaint();
    };
    returnKey.onClick = [this]
    {
        player.returnToZero();
        repaint();
    };

    // By the time this runs the player has lowered its playing flag and wound back to 0, so the
    // stop key lights and the play key goes out.
    player.onTapeEnded = [this] { showPlayerState(); };

    // The page is only hidden: its timer runs on, a tape goes on playing and presence is still
    // reported.
    exitButton.onClick = [this] { setVisible (false); };
    addAndMakeVisible (exitButton);

    nameField.setTextToShowWhenEmpty ("Enter Name...", juce::Colours::grey);
    // Set without a change message, and passed to the worker before the timer can publish any
    // presence.
    nameField.setText (readLoungeUserName(), false);
    nameField.onReturnKey = [this] { saveLoungeUserName(); };
    worker.setUserName (nameField.getText());
    addAndMakeVisible (nameField);

    tapeList.setRowHeight (24);
    tapeList.setColour (juce::ListBox::backgroundColourId, juce::Colours::black.withAlpha (0.6f));
    addAndMakeVisible (tapeList);

    refreshLoungeLibrary();
    loadLoungeBackground();
    startTimer (tickMs);
    // Comes last, when the player's callback and the rest of the page are in place.
    processor.setLoungePlayer (&player);
}

LoungeRoomComponent::~LoungeRoomComponent()
{
    // Comes first, as the player is a member and goes with the page; the processor must not be
    // left with a pointer to it.
    processor.setLoungePlayer (nullptr);
    stopTimer();

    // Joined, never killed: their requests are called off, so they end within a second.
    requests.cancelAll();
    std::ignore = jobs.removeAllJobs (true, -1);

    for (auto* key : { &returnKey, &backKey, &stopKey, &playKey, &forwardKey })
        key->setLookAndFeel (nullptr);
}

// The pool has two threads. The library and the background take both when the page opens, so a
// tape chosen at that moment waits until one of them is done. Work runs off the message thread and
// must not touch the page's members itself.
void LoungeRoomComponent::launch (std::function<void (LoungeCancel&)> work)
{
    // The page joins its jobs before its members go, so they may hold on to this one.
    jobs.addJob ([work, &cancel = requests] { work (cancel); });
}

// May be called again at any time to renew the list. A fetch that fails yields an empty library,
// which replaces the tapes shown before.
void LoungeRoomComponent::refreshLoungeLibrary()
{
    launch (
        [lounge = service, page = juce::WeakReference (this)] (LoungeCancel& cancel)
        {
            auto library = fetchLoungeLibrary (lounge, &cancel);
            // Joining the jobs does not take back a message already posted, so the page can be
            // gone when this one arrives. The page lives on the message thread, so it cannot
            // vanish between the test and the use.
            juce::MessageManager::callAsync (
                [page, library]
                {
                    if (page == nullptr)
                        return;

                    page->tapes = library;
                    // The list box keeps its own idea of the row count and has to be told that the
                    // tapes have changed.
                    page->tapeList.updateContent();
                    page->repaint();
                });
        });
}

// The picture is downloaded only when no file of that name is in the temporary folder, so later
// pages reuse it. Without a service address, or after any failure, the page keeps the background
// it has.
void LoungeRoomComponent::loadLoungeBackground()
{
    const auto address = service.addressOf (backgroundName);

    if (! address)
        return;

    launch (
        [address = *address, page = juce::WeakReference (this)] (LoungeCancel& cancel)
        {
            const auto file = temporaryFolder().getChildFile (backgroundName);

            if (! file.existsAsFile())
                if (const auto body =
                        fetchLoungeBody (address, { backgroundTimeoutMs, longestBackgroundBytes }, &cancel))
                    std::ignore = writeFile (file, *body);

            juce::MemoryBlock bytes;

            // A missing file has size 0, so a failed download ends here too. The upper limit is
            // tested again because a file already on disk never went through the download's own
            // limit.
            if (file.getSize() < shortestBackgroundBytes || file.getSize() > longestBackgroundBytes
                || ! file.loadFileAsData (bytes))
                return;

            // Decoded on the job's thread, so that the message thread only has to take over a
            // finished image.
            if (const auto picture = decodeImageFile (bytes.getData(), bytes.getSize(), largestBackgroundPixels);
                picture.isValid())
                juce::MessageManager::callAsync (
                    [page, picture]
                    {
                        if (page != nullptr)
                        {
                            page->background = picture;
                            page->repaint();
                        }
                    });
        });
}

// Choosing B while A is still downloading makes B the chosen tape. When A arrives it is struck off
// the list of fetches but not played, and the page stays busy for B. Choosing A again before it
// arrives starts no second download: the running one finds A chosen once more and plays it.
void LoungeRoomComponent::playLoungeTape (const juce::String& address)
{
    player.stop();
    busy = true;
    chosenTape = address;
    repaint();

    if (const auto cached = findCachedLoungeTape (address))
    {
        // Loading also starts the tape. If the file does not open, the player is left empty and
        // the call below lights the stop key.
        player.loadFile (*cached);
        busy = false;
        showPlayerState();
        return;
    }

    // One download of a tape at a time; it plays the tape if that is still the one chosen when it ends.
    if (tapesFetched.contains (address))
        return;

    // Added here and removed in the posted message, both on the message thread, so the list needs
    // no lock.
    tapesFetched.add (address);
    launch (
        [address, page = juce::WeakReference (this)] (LoungeCancel& cancel)
        {
            const auto downloaded = downloadLoungeTape (address, &cancel);
            juce::MessageManager::callAsync (
                [page, address, downloaded]
                {
                    if (page == nullptr)
                        return;

                    // Done before the test of the chosen tape and whatever the outcome, or a tape
                    // that failed or was passed over could never be fetched again.
                    page->tapesFetched.removeString (address);

                    if (address != page->chosenTape)
                        return;

                    if (downloaded)
                        page->player.loadFile (*downloaded);

                    page->busy = false;
                    page->showPlayerState();
                });
        });
}

void LoungeRoomComponent::showPlayerState()
{
    // Set without notification, as a notified change of state also counts as a click and would run
    // the key's onClick.
    playKey.setToggleState (player.isPlaying(), juce::dontSendNotification);
    stopKey.setToggleState (! player.isPlaying(), juce::dontSendNotification);
    repaint();
}

// An empty name is stored as it is; the fallbacks come in only when it is used, "Guest" for
// presence and "Anonymous" for an upload. If the settings cannot be written, the name still holds
// for this run.
void LoungeRoomComponent::saveLoungeUserName()
{
    const auto name = nameField.getText();
    std::ignore = writeLoungeUserName (name);
    worker.setUserName (name);
    nameField.giveAwayKeyboardFocus();
}

void LoungeRoomComponent::uploadMixdown (const juce::File& file, const juce::String& title)
{
    busy = true;
    repaint();

    // Opened only to measure the length. The cast drops the fraction: 3347190 samples at 44100 Hz
    // last 75.9 s and are sent as 75. A file that no reader opens is still queued, with 0 seconds.
    const auto reader = openAudioFile (file);
    const auto seconds = reader != nullptr ? (int) ((double) reader->lengthInSamples / reader->sampleRate) : 0;

    const LoungeUpload upload { file, account, orIfEmpty (nameField.getText(), "Anonymous"), title, seconds };
    worker.queueUpload (upload,
                        [page = juce::WeakReference (this)] (bool succeeded, const juce::String& message)
                        {
                            if (page != nullptr)
                                page->onUploadFinished (succeeded, message);
                        });
}

void LoungeRoomComponent::onUploadFinished (bool succeeded, const juce::String& message)
{
    busy = false;
    repaint();

    const auto icon = succeeded ? juce::MessageBoxIconType::InfoIcon : juce::MessageBoxIconType::WarningIcon;
    auto notice = showSafeMessageBox (succeeded ? "Upload Complete" : "Upload Failed", message, icon);
    notice->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));

    // The library is fetched again from the alert's callback and only after a success, when there
    // is a new tape to show. The weak reference is tested again, as the page may have gone while
    // the alert was up.
    showAlert (std::move (notice),
               [page = juce::WeakReference (this), succeeded] (int)
               {
                   if (page != nullptr && succeeded)
                       page->refreshLoungeLibrary();
               });
}

void LoungeRoomComponent::timerCallback()
{
    const auto playing = player.isPlaying();
    // Each tick closes a tenth of the gap to the target, 1 when playing and 0 when not: 0.1, 0.19,
    // 0.271 from rest. From full speed it takes 66 ticks, about 2.6 s, to fall below the 0.001
    // that ends the repainting. The arm nears 0.2 while playing, where 0.2 * 0.9 + 0.02 is 0.2
    // again, and falls back faster, by a fifth each tick.
    reelSpeed = reelSpeed * 0.9f + (playing ? 0.1f : 0.0f);
    armSwing = playing ? armSwing * 0.9f + 0.02f : armSwing * 0.8f;

    if (std::abs (reelSpeed) > 0.001f || busy)
    {
        // While busy the reels turn at full speed, 0.15 a tick, though no tape need be playing.
        reelAngle -= 0.15f * (busy ? 1.0f : reelSpeed);
        repaint();
    }
    else if (std::abs (armSwing) > 0.01f)
    {
        repaint();
    }

    if (++presenceTicks >= ticksPerPresence)
    {
        presenceTicks = 0;
        // Takes the text now in the field, whether or not the return key has stored it.
        worker.publishPresence ({ account, orIfEmpty (nameField.getText(), "Guest"), "Mac" });
    }
}

void LoungeRoomComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // A list box may ask for a row past the end of the list, and getReference does not check its
    // index.
    if (row < 0 || row >= tapes.size())
        return;

    // The cast picks the overload that takes alpha as a byte: 0x33 is 51 of 255, a fifth.
    if (selected)
        g.fillAll (juce::Colours::white.withAlpha ((juce::uint8) 0x33));

    const auto& tape = tapes.getReference (row);
    g.setFont (plainFont (14.0f));
    g.setColour (juce::Colours::white);
    g.drawText (tape.track_name, 10, 0, width - 80, height, juce::Justification::centredLeft, true);
    g.setColour (uploaderColour);
    g.drawText (tape.username, width - 100, 0, 90, height, juce::Justification::centredRight, true);
}

void LoungeRoomComponent::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    if (row < 0 || row >= tapes.size())
        return;

    // The path comes from the service's reply. One that addressOf refuses makes the click do
    // nothing.
    if (const auto address = service.addressOf (tapes.getReference (row).file_path))
        playLoungeTape (*address);
}

void LoungeRoomComponent::paint (juce::Graphics& g)
{
    // Everything the deck shows is gathered here once, so that one painting works from one set of
    // values.
    LoungeDeckScene scene { .width = getWidth(),
                            .height = getHeight(),
                            .background = background,
                            .positionSeconds = player.getPositionSeconds(),
                            .durationSeconds = player.getDurationSeconds(),
                            .busy = busy,
                            .reelAngle = reelAngle,
                            .armSwing = armSwing,
                            .users = worker.getOnlineUsers() };

    // Under any other look the flange stays a null image.
    if (dynamic_cast<CustomLookAndFeel*> (&getLookAndFeel()) != nullptr)
        scene.reelFlange = getSkinManager()->imageInForce (SkinImageSlot::reelFlange);

    paintLoungeDeck (g, scene);
}

/** A text editor keeps the colour that its text was typed in, which the look in force may not show. */
void LoungeRoomComponent::lookAndFeelChanged()
{
    // Also run on a change of parent, since a component without a look of its own takes its
    // parent's.
    nameField.applyColourToAllText (nameField.findColour (juce::TextEditor::textColourId));
}

void LoungeRoomComponent::resized()
{
    // Keeps the top from going negative: a page 600 high has its list from 450 down, and one 100
    // high is all list.
    const auto listTop = getHeight() - std::min (getHeight(), listHeight);
    tapeList.setBounds (0, listTop, getWidth(), getHeight() - listTop);
    exitButton.setBounds (20, 20, 100, 30);
    nameField.setBounds (getWidth() - 170, 20, 150, 24);

    const auto places = loungeDeckKeys (getWidth(), getHeight());
    // Must keep the order in which loungeDeckKeys returns its places, as the two are matched by
    // index.
    const std::array keysInRow { &returnKey, &backKey, &stopKey, &playKey, &forwardKey };

    for (std::size_t i = 0; i < keysInRow.size(); ++i)
        keysInRow[i]->setBounds (places[i]);
}
} // namespace corvan
