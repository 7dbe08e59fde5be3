// The message box: caption, icon and button, and the seam the tests record through.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "platform/message_box.h"
#include "tests/platform/modal_probe.h"

namespace {

TEST(ApplicationTitle, IsTheExecutableFileNameWithoutExtension) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/rivkam", "rivkam"},
        {"/opt/vemsor/Rivkam.exe", "Rivkam"},
        {"/home/a.b/build/rivkam-dev", "rivkam-dev"},
        {"/tmp/rivkam.tar.gz", "rivkam.tar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::TitleFromExecutablePath(c.path), c.title);
    }
    EXPECT_EQ(platform::ApplicationTitle(), "platform_tests");
}

TEST(MessageBox, SeamReceivesTextAndCaptionInsteadOfABox) {
    QString text;
    QString caption;
    const platform::MessageBoxHook previous =
        platform::SetMessageBoxHook([&](const QString& t, const QString& c) {
            text = t;
            caption = c;
        });
    EXPECT_EQ(platform::AfxMessageBox("Нет данных!"), 1);
    platform::SetMessageBoxHook(previous);
    EXPECT_EQ(text, "Нет данных!");
    EXPECT_EQ(caption, "platform_tests");
}

TEST(MessageBox, RealBoxIsModalWithWarningIconOkButtonAndApplicationTitle) {
    const bool opened =
        RunWithModal([] { platform::AfxMessageBox("Расчет ведется до мощности 10 кВт"); },
                     [](QWidget* modal) {
                         auto* box = qobject_cast<QMessageBox*>(modal);
                         ASSERT_NE(box, nullptr);
                         EXPECT_EQ(box->windowTitle(), "platform_tests");
                         EXPECT_EQ(box->text(), "Расчет ведется до мощности 10 кВт");
                         EXPECT_EQ(box->icon(), QMessageBox::Warning);
                         EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
                     },
                     [](QWidget* modal) {
                         qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
                     });
    EXPECT_TRUE(opened);
}

}  // namespace
