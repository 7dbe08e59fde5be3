#pragma once
// The entry field: a line edit whose every write, typed or from code, emits updated() and
// then changed() before the write returns, with the digit-only and non-scrolling styles.

#include <functional>

#include <QLineEdit>

#include "platform/form_builder.h"

namespace platform {

class EditControl : public QLineEdit {
    Q_OBJECT

public:
    EditControl(EditStyle style, QWidget* parent);

    bool DigitsOnly() const { return m_digitsOnly; }
    bool Scrolls() const { return m_scrolls; }

    // Sees each typed text before the field does and may replace it.
    void SetTypedTextTranslator(std::function<QString(const QString&)> translator);

    // Writes the text; the signals go out even when the text stays the same.
    void WriteText(const QString& text);

    // Pastes the clipboard as the styles allow: a field that does not scroll takes only
    // what fits.
    void PasteClipboard();

    // Whether the text fits in the field's width.
    bool Fits(const QString& text) const;

signals:
    // After every write, with the new text in place; a write made by a receiver nests,
    // running both signals to their end before the outer write goes on.
    void updated();
    // After updated(), for the same write.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text as it would be with typed replacing the selection at the caret.
    QString WithInserted(const QString& typed) const;
    bool AcceptsTyped(const QString& typed) const;
    void HandleKey(QKeyEvent* event);
    void OnTextChanged();

    bool m_digitsOnly;
    bool m_scrolls;
    std::function<QString(const QString&)> m_translator;
};

}  // namespace platform
