#include "InstrumentEditorFixture.h"
#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "editors/effects/InternalEffectWindow.h"
#include "editors/instruments/RouteList.h"

namespace corvan::test
{
namespace
{
/** The columns of the list in which its look draws an arrow: where painting it with the arrow's colour inverted, but
    as transparent as it was, makes a difference.
*/
juce::Range<int> arrowColumnsOf (juce::ComboBox& list)
{
    const auto paint = [&list]
    {
        juce::Image image (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
        juce::Graphics g (image);
        list.getLookAndFeel().drawComboBox (g, list.getWidth(), list.getHeight(), false, 0, 0, list.getWidth(),
                                            list.getHeight(), list);
        return image;
    };

    const auto arrow = list.findColour (juce::ComboBox::arrowColourId);
    const auto asSet = paint();
    list.setColour (juce::ComboBox::arrowColourId,
                    juce::Colour ((juce::uint8) (255 - arrow.getRed()), (juce::uint8) (255 - arrow.getGreen()),
                                  (juce::uint8) (255 - arrow.getBlue()), arrow.getAlpha()));
    const auto inverted = paint();
    list.setColour (juce::ComboBox::arrowColourId, arrow);

    juce::Range<int> columns;

    for (int x = 0; x < list.getWidth(); ++x)
        for (int y = 0; y < list.getHeight(); ++y)
            if (asSet.getPixelAt (x, y) != inverted.getPixelAt (x, y))
                columns = columns.isEmpty() ? juce::Range (x, x + 1) : columns.getUnionWith (x);

    return columns;
}

/** What the list would show cramped: an item whose text runs into the arrow, or does not fit its place without being
    squeezed more than a little. Only the names of the rack's entries, which the user gives, may be squeezed further.
*/
juce::StringArray crampedItemsOf (juce::ComboBox& list)
{
    const auto arrow = arrowColumnsOf (list);
    const auto& label = *descendantsOf<juce::Label> (list).front();
    const auto area = label.getBorderSize().subtractedFrom (label.getBounds()).toFloat();
    constexpr float leastScale = 0.9f;
    const auto mayBeSqueezed = dynamic_cast<RouteList*> (&list) != nullptr;
    juce::StringArray cramped;

    for (int item = 0; item < list.getNumItems(); ++item)
    {
        const auto text = list.getItemText (item);
        const auto width = label.getFont().getStringWidthFloat (text);
        const auto drawn = std::min (width, area.getWidth());
        const auto justification = label.getJustificationType();
        const auto right = justification.testFlags (juce::Justification::horizontallyCentred)
                               ? area.getCentreX() + drawn / 2
                           : justification.testFlags (juce::Justification::right) ? area.getRight()
                                                                                  : area.getX() + drawn;

        if ((leastScale * width > area.getWidth() && ! mayBeSqueezed)
            || (! arrow.isEmpty() && right > (float) arrow.getStart() - 1.0f))
            cramped.add (list.getName() + ": " + text);
    }

    return cramped;
}

juce::StringArray crampedItemsIn (const juce::Component& editor)
{
    juce::StringArray cramped;

    for (auto* list : descendantsOf<juce::ComboBox> (editor))
        if (list->isShowing())
            cramped.addArray (crampedItemsOf (*list));

    return cramped;
}
/** The names of the lists that show an arrow, and of those that show none. */
std::pair<juce::StringArray, juce::StringArray> arrowsIn (const juce::Component& editor)
{
    std::pair<juce::StringArray, juce::StringArray> found;

    for (auto* list : descendantsOf<juce::ComboBox> (editor))
        if (list->isShowing())
            (arrowColumnsOf (*list).isEmpty() ? found.second : found.first).add (list->getName());

    return found;
}

/** A routing question that an editor asks waits above it. */
void dismissQuestions()
{
    while (auto* question = openAlert())
    {
        question->exitModalState (0);
        runPendingMessages();
    }
}
} // namespace

TEST_F (InstrumentEditors, EveryListShowsEachOfItsItemsClearOfItsArrowInEitherLook)
{
    CustomLookAndFeel skinned;
    ModernLookAndFeel minimal;

    // Whose long name the routing lists show.
    engine.rack.createBuiltInInstrument (InstrumentType::polySynth);

    for (auto* look : { static_cast<juce::LookAndFeel*> (&skinned), static_cast<juce::LookAndFeel*> (&minimal) })
    {
        juce::LookAndFeel::setDefaultLookAndFeel (look);
        const auto lookName = look == &minimal ? "minimal" : "skinned";

        for (int type = 1; type <= 10; ++type)
        {
            SCOPED_TRACE (testing::Message() << "instrument " << type << ", " << lookName);
            auto& editor = open ((InstrumentType) type);
            EXPECT_EQ (crampedItemsIn (editor).joinIntoString ("; "), "");

            // The synthesizers' lists have no arrow; those of the arpeggiator show theirs, on either page.
            if (type == (int) InstrumentType::monoSynth)
                EXPECT_EQ (arrowsIn (editor).first.joinIntoString (" "), "");

            if (type == (int) InstrumentType::arpSeq)
            {
                EXPECT_EQ (arrowsIn (editor).second.joinIntoString (" "), "");
                dismissQuestions();
                click (editor, "SEQUENCER");
                EXPECT_EQ (crampedItemsIn (editor).joinIntoString ("; "), "");
                EXPECT_EQ (arrowsIn (editor).second.joinIntoString (" "), "");
            }

            dismissQuestions();
            closeAllToolWindows();
            engine.rack.removeInstrumentSlot (1);
        }

        for (int type = 1; type <= 10; ++type)
        {
            SCOPED_TRACE (testing::Message() << "effect " << type << ", " << lookName);
            engine.rack.removeInsert (SlotKind::masterInsert, 0);
            const auto insert = engine.rack.addBuiltInInsert ((EffectType) type, { SlotKind::masterInsert });
            EXPECT_EQ (crampedItemsIn (*InternalEffectWindow::show (processor, insert)).joinIntoString ("; "), "");
            closeAllToolWindows();
        }
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
} // namespace corvan::test
