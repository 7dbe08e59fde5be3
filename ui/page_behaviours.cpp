#include "ui/page_behaviours.h"

#include <algorithm>

#include <QPointer>
#include <QTextBoundaryFinder>

#include "calc/result_text.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"

namespace {

// Only an entry field is ever rolled back: a focused button or menu keeps its text.
platform::EditControl* FocusedEdit() {
    return dynamic_cast<platform::EditControl*>(platform::GetFocus());
}

// The text without its last character as the user sees one: a pair of surrogates, or a
// letter with its accents, goes whole.
QString WithoutLastCharacter(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    return text.left(std::max<qsizetype>(characters.toPreviousBoundary(), 0));
}

}  // namespace

std::string FieldText(const QWidget* field) {
    return platform::GetWindowText(field).toStdString();
}

std::string FieldText(const platform::Window& field) {
    return FieldText(field.GetSafeHwnd());
}

void WriteResult(platform::Static& field, const std::string& text) {
    // Result texts are plain ASCII: numbers, "/" and "#####".
    const QLatin1StringView latin1(text.data(), static_cast<qsizetype>(text.size()));
    if (field.GetWindowText() != latin1) field.SetWindowText(latin1.toString());
}

void CheckPowerLimit(const platform::Static& powerField, double limit, const QString& message) {
    // Each removed character is written back, which runs the page's recalculation and so
    // this check again, nested. The nested check hands its step to the one already rolling
    // back instead of taking it itself: the steps, their messages and every recalculation
    // stay as they were, but the stack no longer grows with each character, and a pasted
    // entry thousands of characters long can be rolled back.
    struct RollBack {
        bool running = false;
        QPointer<platform::EditControl> field;  // where the next step removes a character
        QString text;                           // that field's text as the check read it
    };
    static RollBack rollBack;

    const QByteArray shown = powerField.GetWindowText().toUtf8();
    if (!(ReadLeadingDecimal(std::string_view(shown.constData(),
                                              static_cast<std::size_t>(shown.size()))) > limit)) {
        return;
    }
    platform::EditControl* focused = FocusedEdit();
    if (focused == nullptr) return;
    const QString text = platform::GetWindowText(focused);
    if (text.isEmpty()) return;
    rollBack.field = focused;
    rollBack.text = text;
    if (rollBack.running) return;

    rollBack.running = true;
    while (rollBack.field != nullptr) {
        platform::EditControl* field = rollBack.field;
        const QString shorter = rollBack.text;
        rollBack.field = nullptr;
        platform::AfxMessageBox(message);
        platform::SetWindowText(field, WithoutLastCharacter(shorter));
    }
    rollBack.running = false;
}

void MoveCaretToEnd() {
    platform::EditControl* focused = FocusedEdit();
    if (focused == nullptr) return;
    const auto length = static_cast<int>(platform::GetWindowText(focused).size());
    platform::SetSel(focused, length, length);
    platform::ScrollCaret(focused);
}
