#pragma once

#include "taperoom/ConsoleBrowserLook.h"
#include "taperoom/LibraryActions.h"
#include "taperoom/SearchField.h"
#include "taperoom/ShelfWatcher.h"

namespace corvan
{
/** The page on which reels are listed, made, kept and chosen. It covers all of its bounds, and loads no reel itself.

    While it is visible, a thread of its own lists the library every second; a search or a sort only filters what was
    listed. The selection stays on its reel, wherever that moves in the list, and goes when the reel is no longer
    listed.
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

    /** Lists the library now, reading again only what changed. */
    void buildReelInfoCards() override;

    /** The reels as the list shows them, in its order. */
    const std::vector<ReelInfoCard>& getCards() const noexcept { return cards; }

    /** Selects and opens the library's reel of exactly that name, if there is one. */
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

    /** Unless an earlier listing than the one shown. */
    void show (ReelShelf::Listing);

    /** Filters and sorts the listed reels, and finds the selected one among them. */
    void refilter();

    bool highlightReel (const juce::String& name);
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
