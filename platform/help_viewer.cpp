#include "platform/help_viewer.h"

#include <algorithm>

#include <QFile>
#include <QKeyEvent>
#include <QScreen>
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
    if (!m_placed) PlaceOnScreen();
    show();
    raise();
    activateWindow();
    return true;
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

// Left to the window system, the window would open with its top-left corner at the screen's
// centre and its bottom off the screen. Its frame is not known before it is shown: the
// owner's, under the same window manager, stands in for it.
void HelpViewer::PlaceOnScreen() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) return;
    m_placed = true;
    const QRect available = screen->availableGeometry();
    const QSize decorations =
        owner != nullptr ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    QRect frame(QPoint(0, 0), (size() + decorations).boundedTo(available.size()));
    resize(frame.size() - decorations);
    frame.moveCenter(owner != nullptr ? owner->frameGeometry().center() : available.center());
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              available.left() + available.width() - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             available.top() + available.height() - frame.height()));
    move(frame.topLeft());
}

}  // namespace platform
