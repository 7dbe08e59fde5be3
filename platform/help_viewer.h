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

    // Opens document at the context's topic and shows the window; false when the
    // document cannot be read.
    bool ShowTopic(const QString& document, unsigned context);
};

}  // namespace platform
