#pragma once
// The program's own help viewer: a window beside the program that shows the help
// document at the topic of a help context.

#include <QString>
#include <QTextBrowser>

namespace platform {

class HelpViewer : public QTextBrowser {
public:
    explicit HelpViewer(QWidget* owner);

    // The anchor of a context's topic in the document: "context-<number>".
    static QString TopicAnchor(unsigned context);

    // Opens document at the context's topic and shows the window, the first time centred on
    // its owner and wholly on the screen; false when the document cannot be read.
    bool ShowTopic(const QString& document, unsigned context);

protected:
    // Escape closes the window, as it ends the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceOnScreen();

    bool m_placed = false;
};

}  // namespace platform
