#include "platform/program_help.h"

#include <QApplication>
#include <QWidget>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "platform/message_box.h"
#include "platform/utf8.h"
#include "texts/user_texts.h"

namespace platform {

unsigned HelpContextForFocus(const Dialog* mainWindow) {
    for (QWidget* start : {QWidget::mouseGrabber(), QApplication::focusWidget()}) {
        for (QWidget* widget = start; widget != nullptr; widget = widget->parentWidget()) {
            if (const auto* dialog = qobject_cast<const Dialog*>(widget)) {
                return kHelpContextBase + static_cast<unsigned>(dialog->Id());
            }
        }
    }
    return mainWindow == nullptr ? 0 : kHelpContextBase + static_cast<unsigned>(mainWindow->Id());
}

HelpViewer* ProgramHelp::GetHelpViewer() const {
    return m_helpViewer;
}

void ProgramHelp::OnHelp() {
    WinHelp(HelpContextForFocus(MainWindow()));
}

void ProgramHelp::WinHelp(unsigned context) {
    if (m_helpViewer == nullptr) m_helpViewer = new HelpViewer(MainWindow());
    if (!m_helpViewer->ShowTopic(m_helpFilePath, context)) {
        AfxMessageBox(FromUtf8(user_texts::help::kLaunchFailed));
    }
}

}  // namespace platform
