#include "platform/help_viewer.h"

#include <QFile>
#include <QUrl>

#include "platform/message_box.h"

namespace platform {

namespace {

QUrl DocumentUrl(const QString& document) {
    if (document.startsWith(u':')) return QUrl(QStringLiteral("qrc") + document);
    return QUrl::fromLocalFile(document);
}

}  // namespace

HelpViewer::HelpViewer(QWidget* owner) : QTextBrowser(owner) {
    // A window of its own that stays usable while the program's window runs modally.
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("help-viewer"));
    setOpenExternalLinks(true);
    resize(640, 560);
}

QString HelpViewer::TopicAnchor(unsigned context) {
    return QStringLiteral("context-%1").arg(context);
}

bool HelpViewer::ShowTopic(const QString& document, unsigned context) {
    QFile file(document);
    if (document.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    file.close();
    QUrl url = DocumentUrl(document);
    url.setFragment(TopicAnchor(context));
    setSource(url, QTextDocument::HtmlResource);
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? ApplicationTitle() : title);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace platform
