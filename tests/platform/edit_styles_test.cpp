// The digit-only and the non-scrolling edit styles, under real keys and under paste.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "platform/edit_control.h"
#include "platform/window.h"
#include "tests/platform/controls.h"
#include "tests/platform/dialog_fixture.h"

namespace {

using test_dialogs::kIdcDigits;
using test_dialogs::kIdcNoScroll;
using test_dialogs::kIdcScrolls;

using EditStyles = DialogFixture;

void Paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

const platform::EditControl* AsEdit(const QLineEdit* edit) {
    return dynamic_cast<const platform::EditControl*>(edit);
}

TEST_F(EditStyles, DigitOnlyFieldRefusesTypedCharactersOtherThanDigits) {
    QTest::keyClicks(Edit(kIdcDigits), "1a2,.3- ");
    EXPECT_EQ(Edit(kIdcDigits)->text(), "123");
}

// A line edit inserts more than printable characters: format characters, private-use
// characters, characters beyond the basic plane, and a text whose first character is
// printable whatever follows. The styles see every one of them.
TEST_F(EditStyles, StylesSeeEveryCharacterTheLineEditWouldInsert) {
    const QString typed[] = {
        QStringLiteral("\u200b"),  // zero-width space
        QStringLiteral("\u200f"),  // right-to-left mark
        QStringLiteral("\u00ad"),  // soft hyphen
        QStringLiteral("\ue000"),  // private use
        QStringLiteral("𝟗"),       // mathematical digit nine
        QStringLiteral("😀"),      QStringLiteral("1\t"),
    };
    for (const QString& text : typed) {
        SCOPED_TRACE(text.toStdString());
        QTest::sendKeyEvent(QTest::Click, Edit(kIdcDigits), Qt::Key_unknown, text, Qt::NoModifier);
        EXPECT_EQ(Edit(kIdcDigits)->text().toStdString(), "");

        QLineEdit* narrow = Edit(kIdcNoScroll);
        for (int i = 0; i < 40; ++i) {
            QTest::sendKeyEvent(QTest::Click, narrow, Qt::Key_unknown, text, Qt::NoModifier);
        }
        EXPECT_TRUE(AsEdit(narrow)->Fits(narrow->text()));
        test_controls::WriteTo(narrow, "");
    }
}

TEST_F(EditStyles, DigitOnlyFieldTakesPastedText) {
    Paste(Edit(kIdcDigits), "4.5");
    EXPECT_EQ(Edit(kIdcDigits)->text(), "4.5");
}

TEST_F(EditStyles, DialogTranslatesTypedCharactersBeforeTheFieldSeesThem) {
    QTest::keyClicks(Edit(kIdcScrolls), "1,5");
    EXPECT_EQ(Edit(kIdcScrolls)->text(), "1.5");
    // The point a comma becomes is then refused by a digit-only field.
    QTest::keyClicks(Edit(kIdcDigits), "2,");
    EXPECT_EQ(Edit(kIdcDigits)->text(), "2");
    // Fields the dialog leaves alone, and pasted text, keep their commas.
    QTest::keyClicks(Edit(kIdcNoScroll), "3,");
    EXPECT_EQ(Edit(kIdcNoScroll)->text(), "3,");
    test_controls::WriteTo(Edit(kIdcScrolls), "");
    Paste(Edit(kIdcScrolls), "4,5");
    EXPECT_EQ(Edit(kIdcScrolls)->text(), "4,5");
}

TEST_F(EditStyles, AltChordsAreNotTyped) {
    QTest::keyClick(Edit(kIdcScrolls), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Edit(kIdcScrolls)->text(), "");
}

TEST_F(EditStyles, FieldThatDoesNotScrollTakesNoCharacterBeyondItsWidth) {
    const QString many(30, u'8');
    for (const int id : {kIdcNoScroll, kIdcDigits}) {
        SCOPED_TRACE(id);
        QLineEdit* edit = Edit(id);
        QTest::keyClicks(edit, many);
        const QString text = edit->text();
        EXPECT_GT(text.size(), 2);
        EXPECT_LT(text.size(), many.size());
        EXPECT_TRUE(AsEdit(edit)->Fits(text));
        EXPECT_FALSE(AsEdit(edit)->Fits(text + u'8'));

        // Nor in the middle of the text.
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_1);
        EXPECT_EQ(edit->text(), text);
    }
    QTest::keyClicks(Edit(kIdcScrolls), many);
    EXPECT_EQ(Edit(kIdcScrolls)->text(), many);
}

TEST_F(EditStyles, PasteIntoFieldThatDoesNotScrollTakesWhatFits) {
    const QString clip = "12345678901234567890123456789";
    Paste(Edit(kIdcNoScroll), clip);
    const QString text = Edit(kIdcNoScroll)->text();
    EXPECT_GT(text.size(), 2);
    EXPECT_TRUE(clip.startsWith(text));
    EXPECT_TRUE(AsEdit(Edit(kIdcNoScroll))->Fits(text));
    EXPECT_FALSE(AsEdit(Edit(kIdcNoScroll))->Fits(clip.left(text.size() + 1)));

    Paste(Edit(kIdcScrolls), clip);
    EXPECT_EQ(Edit(kIdcScrolls)->text(), clip);
}

// Whatever falls at the edge, the cut keeps whole characters: no half of a pair beyond the
// basic plane, no letter without its accent.
TEST_F(EditStyles, PasteCutToTheWidthKeepsWholeCharacters) {
    QLineEdit* edit = Edit(kIdcNoScroll);
    for (const QString& tail :
         {QStringLiteral("😀😀😀😀"), QStringLiteral("e\u0301e\u0301e\u0301e\u0301")}) {
        for (int length = 0; length < 16; ++length) {
            for (const QChar filler : {u'1', u'-', u'8', u'W'}) {
                SCOPED_TRACE(QString(length, filler).toStdString() + tail.toStdString());
                test_controls::WriteTo(edit, "");
                Paste(edit, QString(length, filler) + tail + tail);
                const QString text = edit->text();
                EXPECT_TRUE(QStringView(text).isValidUtf16());
                EXPECT_FALSE(text.endsWith(u'e')) << "an accent left behind";
            }
        }
    }
}

TEST_F(EditStyles, PasteFromTheContextMenuTakesWhatFitsToo) {
    const QString clip = "12345678901234567890123456789";
    QGuiApplication::clipboard()->setText(clip);
    QLineEdit* edit = Edit(kIdcNoScroll);
    QMenu* menu = OpenContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    menu->close();
    paste->trigger();
    ExpectStartThatFits(edit, clip);
}

TEST_F(EditStyles, CodeWritesAreNotCutToTheWidth) {
    const QString many(30, u'8');
    test_controls::WriteTo(Edit(kIdcNoScroll), many);
    EXPECT_EQ(Edit(kIdcNoScroll)->text(), many);
}

TEST_F(EditStyles, TemplateStylesReachTheEdits) {
    for (const int id : {kIdcDigits, kIdcNoScroll, kIdcScrolls}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Edit(id)->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(Edit(id)->hasFrame());
        EXPECT_EQ(Edit(id)->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_TRUE(AsEdit(Edit(kIdcDigits))->DigitsOnly());
    EXPECT_FALSE(AsEdit(Edit(kIdcNoScroll))->DigitsOnly());
    EXPECT_FALSE(AsEdit(Edit(kIdcNoScroll))->Scrolls());
    EXPECT_TRUE(AsEdit(Edit(kIdcScrolls))->Scrolls());
}

}  // namespace
