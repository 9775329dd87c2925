/*
 * Shows the library's reels and passes the chosen one to the owner's callback. Cards travel one
 * way: buildReelInfoCards() asks the watcher, the watcher's listing comes back through show() into
 * `listed`, and refilter() makes from it the `cards` that the list draws. The selection is
 * remembered as a folder path, not a row, because rows change with each filter or sort. A reel
 * that is not listed yet waits in `awaitedLocation`, and the ask numbers tell when to stop
 * waiting. All of this state belongs to the message thread.
 */
#include "taperoom/TapeRoomComponent.h"

#include "platform/FileManager.h"
#include "taperoom/TapeRoomPainting.h"

namespace corvan
{
namespace
{
constexpr int rowHeight = 75;

// An alpha of 0 hides the button but leaves it clickable, so the text painted beneath it acts as a
// link.
void makeLink (juce::Button& button)
{
    button.setAlpha (0.0f);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}
} // namespace

TapeRoomComponent::TapeRoomComponent (ReelLibrary& reelLibrary, ReelCallback reelChosen, BackupCallback beforeBackup)
    : library (reelLibrary),
      onReelChosen (std::move (reelChosen)),
      onBeforeBackup (std::move (beforeBackup))
{
    setLookAndFeel (&look.get());
    setOpaque (true);

    addSidebar();
    addReelButtons();

    addButton (versionButton, [this] { juce::NullCheckedInvocation::invoke (onVersionClicked); });
    makeLink (versionButton);

    addButton (updateButton, {}, ConsoleBrowserLook::primaryButton);
    updateButton.setVisible (false);

    watcher.onListed = [this] (ReelShelf::Listing listing, std::uint64_t answeredAsk)
    { show (std::move (listing), answeredAsk); };
    setSize (1000, 700);
}

TapeRoomComponent::~TapeRoomComponent()
{
    // The look is shared and may be destroyed with this page, so the component must let go of it
    // first.
    setLookAndFeel (nullptr);
}

void TapeRoomComponent::addSidebar()
{
    addButton (
        newButton, [this] { actions.doNew(); }, ConsoleBrowserLook::primaryButton);
    addButton (openButton, [this] { actions.chooseTapeFile(); });
    addButton (libraryButton, [this] { actions.chooseLibraryFolder(); });

    sortBox.addItem ("Sort by: Recent", (int) ReelOrder::recent);
    sortBox.addItem ("Sort by: Name", (int) ReelOrder::name);
    sortBox.setSelectedId ((int) ReelOrder::recent, juce::dontSendNotification);
    // One handler serves both. The sort was chosen silently above, so nothing is filtered during
    // construction.
    sortBox.onChange = searchBox.onTextChange = [this] { refilter(); };

    reelList.setModel (this);
    reelList.setRowHeight (rowHeight);

    addAndMakeVisible (searchBox);
    addAndMakeVisible (sortBox);
    addAndMakeVisible (reelList);

    // They took their colours from the default look when they were made.
    sendLookAndFeelChange();
}

void TapeRoomComponent::addReelButtons()
{
    // Wraps an action so that it gets the name of the reel selected at the time of the click, and
    // does nothing if there is none. The name is passed as a copy, because an action that leads to
    // refilter() replaces the cards.
    const auto forSelection = [this] (std::function<void (const juce::String&)> action)
    {
        return [this, action]
        {
            if (const auto* card = selectedCard())
                action (juce::String (card->name));
        };
    };

    addButton (
        loadButton, [this] { loadSelectedReel(); }, ConsoleBrowserLook::primaryButton);
    addButton (renameButton, forSelection ([this] (auto& name) { actions.showRenameDialog (name); }));
    addButton (duplicateButton, forSelection ([this] (auto& name) { actions.showDuplicateDialog (name); }));
    addButton (backupButton, forSelection ([this] (auto& name) { backupTape (name); }));
    addButton (deleteButton, forSelection ([this] (auto& name) { actions.confirmDeleteTape (name); }),
               ConsoleBrowserLook::dangerButton);

    addButton (locationButton, forSelection ([this] (auto& name) { showFolder (library.folderOf (name)); }));
    makeLink (locationButton);
}

void TapeRoomComponent::addButton (juce::TextButton& button, std::function<void()> onClick, juce::Colour colour)
{
    button.setColour (juce::TextButton::buttonColourId, colour);
    // Black text goes with the primary colour only; the default, transparent colour gets white
    // like the rest.
    button.setColour (juce::TextButton::textColourOffId,
                      colour == ConsoleBrowserLook::primaryButton ? juce::Colours::black : juce::Colours::white);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

// Until the new listing comes, the cards already listed stay on show. Only a change of library
// empties them, and `listed.number` is kept even then, so that show() still refuses older
// listings.
void TapeRoomComponent::buildReelInfoCards()
{
    const auto& folder = library.getLibraryFolder();

    // The cards of another library name reels that this one does not have.
    if (listed.folder != folder)
    {
        listed.cards.clear();
        listed.folder = folder;
    }

    // From here isListing() is true until show() accepts a listing that answers this number or a
    // later one.
    lastAsk = watcher.ask (folder);

    // Filtered again in any case: the search may have been changed without a word.
    refilter();
}

void TapeRoomComponent::show (ReelShelf::Listing listing, std::uint64_t answeredAsk)
{
    if (listing.number <= listed.number || listing.folder != library.getLibraryFolder())
        return;

    // Compared before the move below overwrites the old cards. Unchanged cards need no new
    // filtering, unless a reel is awaited: followReel() sets one without filtering.
    const auto isChanged = listing.cards != listed.cards;
    listed = std::move (listing);
    lastAnswered = std::max (lastAnswered, answeredAsk);

    if (isChanged || awaitedLocation.isNotEmpty())
        refilter();

    // Comes after refilter(), which gets a last chance to find the reel. If the last ask was 5 and
    // this listing answers 4, the wait goes on; one that answers 5 ends it.
    if (! isListing())
        awaitedLocation.clear();
}

void TapeRoomComponent::refilter()
{
    // Taken first: the list may let go of a row that it no longer has, and say so.
    const auto selected = selectedLocation;

    // The box's item ids are the ReelOrder values themselves, so the id casts straight back.
    cards = filterReelInfoCards (listed.cards, searchBox.getText(), (ReelOrder) sortBox.getSelectedId());
    reelList.updateContent();

    const auto awaited = std::ranges::find (cards, awaitedLocation, &ReelInfoCard::location);
    const auto found = std::ranges::find (cards, selected, &ReelInfoCard::location);

    // An awaited reel wins over the one selected before, and the list scrolls to it. The old
    // selection is restored without scrolling, so a background listing does not move the list
    // under the user.
    if (awaitedLocation.isNotEmpty() && awaited != cards.end())
    {
        awaitedLocation.clear();
        reelList.selectRow ((int) (awaited - cards.begin()));
    }
    else if (found != cards.end())
    {
        reelList.selectRow ((int) (found - cards.begin()), true);
    }
    else
    {
        reelList.deselectAllRows();
    }

    // Called by hand because the list reports nothing when the same row stays selected, though
    // another reel may now be in it.
    selectedRowsChanged (reelList.getSelectedRow());
    reelList.repaint();
}

// A hidden page neither lists the library nor keeps a text editor. Once shown again it lists at
// once, and the search text is still there.
void TapeRoomComponent::visibilityChanged()
{
    searchBox.setLive (isVisible());

    if (isVisible())
        watcher.watch (library.getLibraryFolder());
    else
        watcher.stop();
}

void TapeRoomComponent::followReel (const juce::File& from, const juce::File& to)
{
    // Both are set because the new folder may not be listed yet: a refilter() before then finds no
    // such card and empties `selectedLocation`, while `awaitedLocation` holds on.
    if (selectedLocation == from.getFullPathName())
        selectedLocation = awaitedLocation = to.getFullPathName();
}

void TapeRoomComponent::selectReel (const juce::String& name)
{
    const auto folder = library.folderOf (name);

    // Refuses, without a word, a name that does not come back unchanged from folderOf(), or whose
    // folder holds no reel.
    if (folder.getFileName() != name || ! isReelFolder (folder))
        return;

    highlightReel (name);
    juce::NullCheckedInvocation::invoke (onReelChosen, folder);
}

void TapeRoomComponent::openReel (const juce::File& reelFolder)
{
    // A reel outside the library has no card to select, so it is only opened.
    if (reelFolder.getParentDirectory() == library.getLibraryFolder())
        highlightReel (reelFolder.getFileName());

    juce::NullCheckedInvocation::invoke (onReelChosen, reelFolder);
}

/** Gives up a search that would hide the reel. */
void TapeRoomComponent::highlightReel (const juce::String& name)
{
    // With "demo" in the search, a reel called "Tape 1" would be filtered out, so the search is
    // cleared. That is silent, and buildReelInfoCards() below does the filtering.
    if (! name.containsIgnoreCase (searchBox.getText().trim()))
        searchBox.setText ({});

    // Set before the call below, whose refilter() selects the reel at once if it is already
    // listed.
    awaitedLocation = library.folderOf (name).getFullPathName();
    buildReelInfoCards();
}

void TapeRoomComponent::loadSelectedReel()
{
    if (const auto* card = selectedCard())
        juce::NullCheckedInvocation::invoke (onReelChosen, juce::File (card->location));
}

// Saves first, so that the archive is not made from a reel whose save failed. With no callback set
// it goes straight on to the choice of a target.
void TapeRoomComponent::backupTape (const juce::String& name)
{
    const auto saved = onBeforeBackup ? onBeforeBackup (library.folderOf (name)) : juce::Result::ok();

    if (saved.wasOk())
        actions.chooseBackupTarget (name);
    else
        showTapeRoomWarning ("Backup Failed", saved.getErrorMessage());
}

void TapeRoomComponent::showAudioSetup (std::function<void()> onClosed)
{
    juce::NullCheckedInvocation::invoke (onShowAudioSetup, std::move (onClosed));
}

juce::AudioIODevice* TapeRoomComponent::getOpenDevice() const
{
    return deviceManager != nullptr ? deviceManager->getCurrentAudioDevice() : nullptr;
}

const ReelInfoCard* TapeRoomComponent::cardAt (int row) const noexcept
{
    // With nothing selected the list gives row -1, which ends here as nullptr; selectedCard()
    // relies on this.
    return juce::isPositiveAndBelow (row, cards.size()) ? &cards[(std::size_t) row] : nullptr;
}

void TapeRoomComponent::paint (juce::Graphics& g)
{
    paintTapeRoom (g, { getWidth(), getHeight() }, selectedCard());
}

void TapeRoomComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    if (const auto* card = cardAt (row))
        paintReelRow (g, *card, { width, height }, isSelected);
}

void TapeRoomComponent::selectedRowsChanged (int)
{
    // Goes by the list's present selection, not by the argument. The buttons that need a reel are
    // hidden without one, and the page is repainted because it draws the selected card's details.
    selectedLocation = selectedCard() != nullptr ? selectedCard()->location : juce::String();

    for (auto* button : { &loadButton, &renameButton, &duplicateButton, &backupButton, &deleteButton, &locationButton })
        button->setVisible (selectedCard() != nullptr);

    repaint();
}

void TapeRoomComponent::resized()
{
    // Positions come from the page's size alone, so hidden buttons are placed too and need no
    // layout when they appear.
    const TapeRoomLayout layout { getWidth(), getHeight() };

    newButton.setBounds (layout.newTape);
    searchBox.setBounds (layout.search);
    sortBox.setBounds (layout.sort);
    openButton.setBounds (layout.open);
    reelList.setBounds (layout.list);
    libraryButton.setBounds (layout.changeLibrary);

    locationButton.setBounds (layout.location);
    loadButton.setBounds (layout.load);
    renameButton.setBounds (layout.rename);
    duplicateButton.setBounds (layout.duplicate);
    backupButton.setBounds (layout.backup);
    deleteButton.setBounds (layout.deleteTape);

    updateButton.setBounds (layout.update);
    versionButton.setBounds (layout.version);
}

bool TapeRoomComponent::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // One tape file among the dragged paths is enough. On a drop takeDroppedFiles() gets the whole
    // list, the others included.
    return std::ranges::any_of (paths, LibraryActions::isTapeFile);
}
} // namespace corvan
