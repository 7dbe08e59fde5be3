#include "platform/edit_control.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

namespace platform {

namespace {

// The blank that QLineEdit keeps on each side of its text.
constexpr int kLineEditMargin = 2;

// A key whose text the line edit would insert. It decides by the first character alone:
// printable, a format character (zero-width space, direction marks, soft hyphen, even
// with modifiers), a private-use character or a character beyond the basic plane. The
// styles must see all of these, or a digit-only field takes them.
bool IsTypedText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return true;
    // Alt and Ctrl with a key are commands (menus, shortcuts), never typed text.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The paste item of a line edit's standard menu: by its name where the toolkit names its
// items (not yet in Qt 6.4), else by the toolkit's own text for it. That text goes through
// the same translation as the menu's, so it is found in Russian too.
QAction* PasteItem(const QMenu& menu) {
    if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
    const QString text = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == text) return action;
    }
    return nullptr;
}

bool AllDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

}  // namespace

EditControl::EditControl(EditStyle style, QWidget* parent)
    : QLineEdit(parent), m_digitsOnly(style.digitsOnly), m_scrolls(style.scrolls) {
    setAcceptDrops(false);
    setDragEnabled(false);
    connect(this, &QLineEdit::textChanged, this, &EditControl::OnTextChanged);
}

void EditControl::SetTypedTextTranslator(std::function<QString(const QString&)> translator) {
    m_translator = std::move(translator);
}

void EditControl::WriteText(const QString& text) {
    if (text == this->text()) {
        OnTextChanged();
    } else {
        setText(text);
    }
}

void EditControl::OnTextChanged() {
    emit updated();
    emit changed();
}

bool EditControl::Fits(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const int room = contents.width() - 2 * kLineEditMargin;
    // The caret needs its pixel after the last character.
    return fontMetrics().horizontalAdvance(text) + 1 <= room;
}

QString EditControl::WithInserted(const QString& typed) const {
    QString result = text();
    if (hasSelectedText()) {
        result.replace(selectionStart(), selectedText().size(), typed);
    } else {
        result.insert(cursorPosition(), typed);
    }
    return result;
}

bool EditControl::AcceptsTyped(const QString& typed) const {
    if (m_digitsOnly && !AllDigits(typed)) return false;
    if (!m_scrolls && !Fits(WithInserted(typed))) return false;
    return true;
}

void EditControl::keyPressEvent(QKeyEvent* event) {
    if (m_translator && IsTypedText(event)) {
        const QString translated = m_translator(event->text());
        if (translated != event->text()) {
            // Qt's key codes of printable characters are their upper-case code points.
            const int key = translated.size() == 1 ? translated.at(0).toUpper().unicode()
                                                   : static_cast<int>(Qt::Key_unknown);
            QKeyEvent replaced(event->type(), key, event->modifiers(), translated,
                               event->isAutoRepeat(), static_cast<quint16>(event->count()));
            HandleKey(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    HandleKey(event);
}

void EditControl::HandleKey(QKeyEvent* event) {
    // A typed character is never a paste chord; asking the key bindings costs every keystroke.
    if (!IsTypedText(event) && event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) PasteClipboard();
        event->accept();
        return;
    }
    if (!IsTypedText(event)) {
        if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
            // Leave Alt chords to the menus and the window.
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!AcceptsTyped(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditControl::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Text committed by an input method is typed text too: the same translation applies.
    const QString commit =
        m_translator ? m_translator(event->commitString()) : event->commitString();
    if (!AcceptsTyped(commit)) {
        event->accept();
        return;
    }
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent translated(event->preeditString(), event->attributes());
    translated.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&translated);
    event->setAccepted(translated.isAccepted());
}

void EditControl::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard paste would ignore the width of a field that does not scroll.
    if (QAction* paste = PasteItem(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &EditControl::PasteClipboard);
    }
    menu->popup(event->globalPos());
}

void EditControl::PasteClipboard() {
    QString clip = QGuiApplication::clipboard()->text();
    // A line edit keeps one line.
    const qsizetype lineEnd = clip.indexOf(u'\n');
    if (lineEnd >= 0) clip.truncate(lineEnd);
    clip.remove(u'\r');
    if (!m_scrolls && !Fits(WithInserted(clip))) {
        // The longest start of the clip that fits; halving keeps a long paste quick.
        qsizetype fits = 0;
        qsizetype tooLong = clip.size();
        while (tooLong - fits > 1) {
            const qsizetype middle = fits + (tooLong - fits) / 2;
            if (Fits(WithInserted(clip.left(middle)))) {
                fits = middle;
            } else {
                tooLong = middle;
            }
        }
        // Cut between whole characters, never inside a surrogate pair or before an accent.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, clip);
        characters.setPosition(fits);
        if (!characters.isAtBoundary()) fits = characters.toPreviousBoundary();
        clip.truncate(fits);
    }
    if (clip.isEmpty() && !hasSelectedText()) return;
    insert(clip);
}

}  // namespace platform
