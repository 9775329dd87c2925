/*
 * Turns typed counter text into a tape position, and offers the brushes for the tape strip. While
 * the user types, `filterCounterText` reshapes the text; once the entry is finished,
 * `counterSecondsOf` reads it and the tape is located. The brush menu and the caption both draw on
 * one table.
 */
#include "app/commands/FaceEntries.h"

#include "engine/Engine.h"

namespace corvan
{
namespace
{
struct Brush
{
    DefectKind kind;
    const char* name;
    // A row without its own menu text shows its name in the menu too.
    const char* menuText = name;
};

constexpr std::array brushes { Brush { DefectKind::dropout, "Dropout" }, Brush { DefectKind::crinkle, "Crinkle" },
                               Brush { DefectKind::drag, "Drag", "Drag (Tension)" },
                               Brush { DefectKind::flutter, "Flutter" },
                               Brush { DefectKind::splice, "Splice", "Splice (Razor)" } };

void showFiltered (juce::TextEditor& editor)
{
    // The text is set without a change message, so this does not call itself again. The caret goes
    // to the end for the next digit to push the others left.
    if (const auto text = filterCounterText (editor.getText()); text != editor.getText())
    {
        editor.setText (text, false);
        editor.moveCaretToEnd();
    }
}
} // namespace

void attachCounterEntry (juce::Label& label, Engine& engine, std::function<void (double)> onLocated)
{
    // A Label makes a new text editor for each edit, so the filter has to be attached each time
    // one is shown.
    label.onEditorShow = [&label]
    {
        auto* editor = label.getCurrentTextEditor();
        editor->onTextChange = [editor] { showFiltered (*editor); };
    };

    label.onTextChange = [&label, &engine, onLocated]
    {
        const auto entered = label.getText().trim();

        if (entered.isEmpty())
            return;

        // The entry counts from the counter's zero, not from the start of the tape. With the zero
        // at 10 s, "01:30" goes to 100 s, while "-00:30" gives -20 s and is held at 0.
        const auto seconds = engine.status.zeroOffsetSeconds + counterSecondsOf (entered);
        const auto target = juce::jlimit (0.0, engine.reel.getLengthSeconds(), seconds);
        engine.reel.locateAllTracks (target);

        if (onLocated)
            onLocated (target);
    };
}

juce::String filterCounterText (const juce::String& typed)
{
    constexpr int numDigits = 4;
    const juce::String sign = typed.containsChar ('-') ? "-" : "";
    const auto digits = typed.retainCharacters ("0123456789");

    if (digits.isEmpty())
        return sign.isEmpty() ? typed : sign;

    // Typing 3 after "00:05" gives the digits 00053, of which the last four make "00:53".
    const auto padded = digits.getLastCharacters (numDigits).paddedLeft ('0', numDigits);
    return sign + padded.substring (0, 2) + ":" + padded.substring (2);
}

double counterSecondsOf (const juce::String& entered)
{
    if (! entered.containsChar (':'))
        return std::isfinite (entered.getDoubleValue()) ? entered.getDoubleValue() : 0.0;

    const auto minutes = (double) entered.upToFirstOccurrenceOf (":", false, false).getIntValue();
    const auto seconds = std::abs (minutes) * 60.0 + entered.fromFirstOccurrenceOf (":", false, false).getIntValue();
    // The sign is read from the text because the minutes of "-00:30" are 0 and lose it. "-01:30"
    // becomes 60 + 30, then -90.
    return entered.startsWithChar ('-') ? -seconds : seconds;
}

void showBrushMenu (juce::Component& brushKey, std::optional<DefectKind> current,
                    std::function<void (std::optional<DefectKind>)> onAnswer)
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Select Tape Brush");

    for (const auto& brush : brushes)
        menu.addItem ((int) brush.kind, brush.menuText, true, brush.kind == current);

    // Item 0 is JUCE's answer for a dismissed menu, so a kind used as an item id must not be 0.
    const auto onClosed = [key = juce::Component::SafePointer (&brushKey), current, onAnswer] (int item)
    {
        if (key != nullptr)
            onAnswer (item != 0 ? std::optional ((DefectKind) item) : current);
    };

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (brushKey), onClosed);
}

// The kind must have a row in `brushes`, as the row found is read directly.
juce::String brushCaption (DefectKind kind)
{
    const auto isWanted = [kind] (const Brush& brush) { return brush.kind == kind; };
    return juce::String ("Brush: ") + std::find_if (brushes.begin(), brushes.end(), isWanted)->name;
}
} // namespace corvan
