// The save dialog as the user meets it: a name typed without the suffix is the name written,
// and the dialog asks before it replaces that file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/file_dialogs.h"
#include "tests/platform/modal_probe.h"

namespace {

// Types name into the dialog, presses Enter and answers the question whether to replace a
// file, if one comes, with Yes. Returns the dialog's answer; asked: the question's text.
QString SaveAs(const QString& name, QString& asked) {
    QString answer;
    const bool shown = RunWithModal(
        [&] { answer = platform::GetSaveFileName("Сохранить расчет", "(*.vemsor)", "vemsor", ""); },
        [&](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->setText(name);
            QTimer question;
            QObject::connect(&question, &QTimer::timeout, &question, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !box->isVisible()) return;
                question.stop();
                asked = box->text();
                box->button(QMessageBox::Yes)->click();
            });
            question.start(0);
            QTest::keyClick(field, Qt::Key_Return);
        },
        [](QWidget*) {});
    EXPECT_TRUE(shown);
    return answer;
}

TEST(SaveDialog, AsksBeforeReplacingTheFileTheNameWithItsSuffixWrites) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Beside each design file, a file of the name as typed, which must not be the one asked of.
    for (const char* name : {"plain", "plain.vemsor", "dotted.12", "dotted.12.vemsor"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* typed;
        const char* written;
        bool asks;
    } cases[] = {
        {"plain", "plain.vemsor", true},
        {"dotted.12", "dotted.12.vemsor", true},  // Qt adds no suffix to a name with a point
        {"plain.vemsor", "plain.vemsor", true},
        {"new.5", "new.5.vemsor", false},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(save.typed);
        QString asked;
        EXPECT_EQ(SaveAs(dir.filePath(save.typed), asked), dir.filePath(save.written));
        EXPECT_EQ(!asked.isEmpty(), save.asks);
        if (save.asks) {
            EXPECT_TRUE(asked.startsWith(QString(save.written) + " ")) << asked.toStdString();
        }
    }
}

}  // namespace
