#include "platform/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/ids.h"
#include "platform/modal_run.h"

namespace platform {

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

QString TitleFromExecutablePath(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

QString ApplicationTitle() {
    return TitleFromExecutablePath(QCoreApplication::applicationFilePath());
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

int AfxMessageBox(const QString& text) {
    if (Hook()) {
        Hook()(text, ApplicationTitle());
        return kIdOk;
    }
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok,
                    DialogParent());
    RunModal(box);
    return kIdOk;
}

}  // namespace platform
