#pragma once

#include "taperoom/ConsoleBrowserLook.h"
#include "taperoom/LibraryActions.h"
#include "taperoom/SearchField.h"
#include "taperoom/ShelfWatcher.h"

namespace corvan
{
/** The page on which reels are listed, made, kept and chosen. It covers all of its bounds, and loads no reel itself.

    A thread of its own lists the library every second while the page is visible, and at once when the page asks; the
    window's thread never lists it. A search or a sort only filters what was listed. The selection stays on its reel,
    wherever that moves in the list, and goes when the reel is no longer listed.
*/
class TapeRoomComponent : public juce::Component,
                          public juce::FileDragAndDropTarget,
                          private juce::ListBoxModel,
                          private LibraryActions::Page
{
public:
    /** Gets the folder of the reel to open, which may lie outside the library. */
    using ReelCallback = std::function<void (const juce::File& reelFolder)>;

    /** Saves the reel if it is the open one. A failure is shown, and stops the backup. */
    using BackupCallback = std::function<juce::Result (const juce::File& reelFolder)>;

    TapeRoomComponent (ReelLibrary&, ReelCallback onReelChosen, BackupCallback onBeforeBackup);
    ~TapeRoomComponent() override;

    /** Shows the audio device's window, and runs the function when that is closed. */
    std::function<void (std::function<void()>)> onShowAudioSetup;

    std::function<void()> onVersionClicked;

    /** Names the device in the new-reel dialog. May stay null. */
    juce::AudioDeviceManager* deviceManager = nullptr;

    /** Has the library listed at once, reading again only what changed; its cards come with the listing. */
    void buildReelInfoCards() override;

    /** Whether a listing that the page asked for has yet to come. */
    bool isListing() const noexcept { return lastAnswered < lastAsk; }

    /** The reels as the list shows them, in its order. */
    const std::vector<ReelInfoCard>& getCards() const noexcept { return cards; }

    /** Opens the library's reel of exactly that name, if there is one, and selects it once it is listed. */
    void selectReel (const juce::String& name);

    /** As OPEN... does: a reel's folder, a pointer file, or an archive. */
    void openTapeFile (const juce::File& file) { actions.openTapeFile (file); }

    /** Hidden until somebody knows of an update, and has given it its tooltip and its action. */
    juce::TextButton updateButton { "UPDATE AVAILABLE" };

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void filesDropped (const juce::StringArray& paths, int, int) override { actions.takeDroppedFiles (paths); }

private:
    int getNumRows() override { return (int) cards.size(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void selectedRowsChanged (int) override;
    void listBoxItemDoubleClicked (int, const juce::MouseEvent&) override { loadSelectedReel(); }
    void returnKeyPressed (int) override { loadSelectedReel(); }

    void openReel (const juce::File& reelFolder) override;
    void followReel (const juce::File& from, const juce::File& to) override;
    void showAudioSetup (std::function<void()> onClosed) override;
    juce::AudioIODevice* getOpenDevice() const override;

    void addSidebar();
    void addReelButtons();
    void addButton (juce::TextButton&, std::function<void()> onClick, juce::Colour = {});

    /** nullptr for a row that is not there. */
    const ReelInfoCard* cardAt (int row) const noexcept;
    const ReelInfoCard* selectedCard() const { return cardAt (reelList.getSelectedRow()); }

    /** Unless an earlier listing than the one shown, or one of another library. */
    void show (ReelShelf::Listing, std::uint64_t answeredAsk);

    /** Filters and sorts the listed reels, and finds the selected one among them, or the awaited one. */
    void refilter();

    /** Selects the reel as soon as it is listed. */
    void highlightReel (const juce::String& name);
    void loadSelectedReel();
    void backupTape (const juce::String& name);

    const juce::SharedResourcePointer<ConsoleBrowserLook> look;
    ReelLibrary& library;
    const ReelCallback onReelChosen;
    const BackupCallback onBeforeBackup;

    LibraryActions actions { library, *this };

    ReelShelf shelf;
    ReelShelf::Listing listed;
    std::vector<ReelInfoCard> cards;

    /** The folder of the selected reel, or empty. */
    juce::String selectedLocation;

    /** The folder of a reel to select once it is listed, until a listing asked for after it comes without it. */
    juce::String awaitedLocation;
    std::uint64_t lastAsk = 0, lastAnswered = 0;

    ShelfWatcher watcher { shelf };

    juce::TextButton newButton { "NEW TAPE" }, openButton { "OPEN..." }, libraryButton { "CHANGE LIBRARY" };
    SearchField searchBox { "Search tapes..." };
    juce::ComboBox sortBox;
    juce::ListBox reelList;

    juce::TextButton loadButton { "LOAD TAPE" }, renameButton { "RENAME" }, duplicateButton { "DUPLICATE" };
    juce::TextButton backupButton { "BACKUP ZIP" }, deleteButton { "DELETE TAPE" };

    /** Unseen, over texts that the page paints. */
    juce::TextButton locationButton { "Show Folder" }, versionButton { "What's New" };
};
} // namespace corvan
