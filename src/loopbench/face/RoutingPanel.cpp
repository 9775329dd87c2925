/*
 * Connects the bench's routing keys to parts.routing and shows what it reports back. A press on a
 * source or output key fetches a list of items, menuOf turns it into a popup menu, and the answer
 * comes back later through showMenu to chooseSource or chooseRecordOntoTrack. Those two change the
 * route and then call refresh, which reads the labels afresh, so the panel keeps no copy of the
 * route. MONO flips a flag in parts.state instead, and the key follows that flag.
 */
#include "loopbench/face/RoutingPanel.h"

namespace corvan
{
namespace
{
// Stereo pairs are gathered into a submenu, which goes in once, just before the first ordinary
// entry that follows them. A header, track A, pairs 1/2 and 3/4, then track B come out as header,
// A, "Stereo Pair...", B. The list should hold its pairs in one unbroken run, because the submenu
// is copied into the menu at that moment.
juce::PopupMenu menuOf (const std::vector<RoutingMenuItem>& items)
{
    juce::PopupMenu menu, pairs;
    auto pairsAdded = false;

    for (const auto& item : items)
    {
        if (item.inStereoPairs)
        {
            pairs.addItem (item.id, item.text, true, item.ticked);
            continue;
        }

        // The pairs stay where they were listed.
        if (pairs.containsAnyActiveItems() && ! pairsAdded)
        {
            menu.addSubMenu ("Stereo Pair...", pairs);
            pairsAdded = true;
        }

        switch (item.kind)
        {
            case RoutingMenuItem::Kind::separator: menu.addSeparator(); break;
            case RoutingMenuItem::Kind::header: menu.addSectionHeader (item.text); break;
            case RoutingMenuItem::Kind::item: menu.addItem (item.id, item.text, true, item.ticked); break;
        }
    }

    // Pairs at the end of the list have no later entry to trigger the submenu, so it is added
    // here.
    if (pairs.containsAnyActiveItems() && ! pairsAdded)
        menu.addSubMenu ("Stereo Pair...", pairs);

    return menu;
}

void setText (juce::Button& key, const juce::String& text)
{
    if (key.getButtonText() != text)
        key.setButtonText (text);
}
} // namespace

RoutingPanel::RoutingPanel (BenchParts& benchParts) : parts (benchParts)
{
    auto& look = parts.keyLook;

    setUpKey (*this, source, "SOURCE",
              "Choose what feeds the bench: an input, an instrument, a track, or the master bus.", look);
    setUpKey (*this, rightSource, "R IN", "Choose a separate source for the right channel. Stereo mode only.", look);
    setUpKey (*this, mono, "MONO", "Switch the loop between mono and stereo.", look, true);
    setUpKey (*this, muteSource, "MUTE SRC",
              "Mutes the tracks feeding the bench so you don't hear them twice. On by default.", look, true);
    setUpKey (*this, outLeft, "OUT L", "Record the loop's left channel onto a track.", look);
    setUpKey (*this, outRight, "OUT R", "Record the loop's right channel onto a track.", look);
    setUpKey (*this, outMono, "OUT M", "Record the loop as a mono mix onto one track.", look);
    setUpKey (*this, muteOutputs, "MUTE OUT",
              "Mutes the tracks the loop records onto so you don't hear them twice. On by default.", look, true);

    setUpLabel (*this, sourceLabel, "(none)", juce::Justification::centredLeft);
    setUpLabel (*this, outputLabel, "(not routed)", juce::Justification::centredLeft);

    source.onClick = [this] { showSourceMenu (0); };
    rightSource.onClick = [this] { showSourceMenu (1); };
    mono.onClick = [this]
    {
        // The flag changes first because refresh sets the key from it.
        parts.state.mono = ! parts.state.mono;
        refresh();
    };
    outLeft.onClick = [this] { showRecordOntoTrackMenu (0); };
    outRight.onClick = [this] { showRecordOntoTrackMenu (1); };
    outMono.onClick = [this] { showRecordOntoTrackMenu (2); };

    // Setting the state without a notification does not run onClick, so setMuteSource and
    // setMuteOutputs are not called while the panel is being built.
    muteSource.setToggleState (true, juce::dontSendNotification);
    muteOutputs.setToggleState (true, juce::dontSendNotification);
    muteSource.onClick = [this] { parts.routing.setMuteSource (muteSource.getToggleState()); };
    muteOutputs.onClick = [this] { parts.routing.setMuteOutputs (muteOutputs.getToggleState()); };

    parts.routing.updateMuteSource();
    parts.routing.updateMuteOut();
    refresh();
}

RoutingPanel::~RoutingPanel()
{
    // The keys let go of the shared look here, while it still exists. JUCE expects no component to
    // be using a LookAndFeel when that is destroyed.
    for (auto* key : { &source, &rightSource, &mono, &muteSource, &outLeft, &outRight, &outMono, &muteOutputs })
        key->setLookAndFeel (nullptr);
}

void RoutingPanel::refresh()
{
    const auto labels = parts.routing.updateSourceLabels();

    sourceLabel.setText (labels.label, juce::dontSendNotification);
    setText (source, labels.sourceKey);
    setText (rightSource, labels.rightKey);
    setText (mono, labels.monoKey);
    rightSource.setVisible (labels.rightKeyShown);
    rightSource.setEnabled (labels.rightKeyShown);

    // The change is silent because a notification would run onClick, which flips parts.state.mono:
    // a flag just shown as true would turn false again.
    if (mono.getToggleState() != parts.state.mono.get())
        mono.setToggleState (parts.state.mono, juce::dontSendNotification);

    outputLabel.setText (parts.routing.updateOutputLabels(), juce::dontSendNotification);
}

void RoutingPanel::showMenu (const std::vector<RoutingMenuItem>& items, juce::Component& key,
                             std::function<void (int)> chosen)
{
    // The menu is asynchronous, so this returns before anything is chosen. The handlers passed in
    // hold a plain this, and the SafePointer test keeps them from running once the panel is gone.
    // JUCE reports a dismissed menu as 0, which is ignored, so item ids must be above zero.
    menuOf (items).showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&key),
                                  [safe = juce::Component::SafePointer (this), chosen] (int itemId)
                                  {
                                      if (safe != nullptr && itemId > 0)
                                          chosen (itemId);
                                  });
}

void RoutingPanel::showSourceMenu (int input)
{
    showMenu (parts.routing.sourceMenu (input), input == 0 ? source : rightSource,
              [this, input] (int itemId) { chooseSource (input, itemId); });
}

void RoutingPanel::showRecordOntoTrackMenu (int output)
{
    // Output 0 is left, 1 is right and any other value means the mono mix. The same number goes on
    // to parts.routing with the answer.
    auto& key = output == 0 ? outLeft : output == 1 ? outRight : outMono;
    showMenu (parts.routing.recordOntoTrackMenu (output), key,
              [this, output] (int itemId) { chooseRecordOntoTrack (output, itemId); });
}

void RoutingPanel::chooseSource (int input, int itemId)
{
    parts.routing.setSourcesFromMenu (input, itemId);
    refresh();
}

void RoutingPanel::chooseRecordOntoTrack (int output, int itemId)
{
    parts.routing.recordOntoTrack (output, itemId);
    refresh();
}

void RoutingPanel::restyle (const BenchPalette& palette)
{
    for (auto* label : { &sourceLabel, &outputLabel })
    {
        label->setColour (juce::Label::textColourId, palette[BenchPalette::text]);
        label->setFont (benchFont (12.0f));
    }
}

void RoutingPanel::resized()
{
    // Pairs of left edge and width, shared by both rows. The columns sit 10 apart (36 + 117 = 153,
    // and the next starts at 163) and end at 416 + 117 = 533, which gives the labels below their
    // width of 533 - 36 = 497.
    const std::array<std::pair<int, int>, 4> columns { { { 36, 117 }, { 163, 117 }, { 290, 116 }, { 416, 117 } } };
    const std::array<juce::Component*, 4> inputs { &source, &rightSource, &mono, &muteSource };
    const std::array<juce::Component*, 4> outputs { &outLeft, &outRight, &outMono, &muteOutputs };

    for (size_t index = 0; index < columns.size(); ++index)
    {
        place (*inputs[index], { columns[index].first, 590, columns[index].second, 28 });
        place (*outputs[index], { columns[index].first, 670, columns[index].second, 28 });
    }

    place (sourceLabel, { 36, 624, 497, 18 });
    place (outputLabel, { 36, 702, 497, 18 });
}
} // namespace corvan
