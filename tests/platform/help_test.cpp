// The help command: the context of the focused dialog, the viewer at that topic, and the
// message when the document cannot be opened.

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "platform/application.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "platform/message_box.h"
#include "platform/program_help.h"
#include "platform/window.h"
#include "tests/platform/dialog_fixture.h"

namespace {

using test_dialogs::kIdcScrolls;
using test_dialogs::kIddDialog;
using test_dialogs::kIddPage;

class Help : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        platform::SetMainWindow(&dialog);
        ASSERT_TRUE(dir.isValid());
        document = dir.filePath("help.html");
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<html><head><title>Справка</title></head><body>"
            "<a name=\"context-131172\"></a><h1>Первая</h1><p>...</p>"
            "<a name=\"context-131173\"></a><h1>Вторая</h1><p>...</p></body></html>");
    }

    void TearDown() override { platform::SetMainWindow(nullptr); }

    platform::ProgramHelp app;
    QTemporaryDir dir;
    QString document;
};

TEST_F(Help, ViewerShowsTheDocumentAtTheTopicOfTheContext) {
    app.m_helpFilePath = document;
    for (const unsigned context : {131172u, 131173u}) {
        SCOPED_TRACE(context);
        app.WinHelp(context);
        platform::HelpViewer* viewer = app.GetHelpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->isWindow());
        EXPECT_FALSE(viewer->isModal());
        EXPECT_EQ(viewer->source().fragment(), QString("context-%1").arg(context));
        EXPECT_EQ(viewer->windowTitle(), "Справка");
        EXPECT_TRUE(viewer->toPlainText().contains("Вторая"));
    }
}

TEST_F(Help, DocumentThatCannotBeOpenedGivesFailedToLaunchHelp) {
    for (const QString& path : {dir.filePath("missing.html"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        app.m_helpFilePath = path;
        QStringList texts;
        const auto previous = platform::SetMessageBoxHook(
            [&](const QString& text, const QString&) { texts.push_back(text); });
        app.WinHelp(131172);
        platform::SetMessageBoxHook(previous);
        EXPECT_EQ(texts, QStringList{"Failed to launch help."});
        EXPECT_TRUE(app.GetHelpViewer() == nullptr || !app.GetHelpViewer()->isVisible());
    }
}

// The viewer opens centred on the program's window, moved in where that would put it
// partly off the screen, smaller where the screen is; Escape closes it.
TEST_F(Help, ViewerOpensWhollyOnTheScreenAndEscapeClosesIt) {
    app.m_helpFilePath = document;
    const QRect available = dialog.screen()->availableGeometry();
    const struct {
        const char* name;
        QPoint ownerCentre;
        bool centred;
    } cases[] = {
        {"owner in the middle", available.center(), true},
        {"owner at the bottom right", available.bottomRight(), false},
        {"owner at the top left", available.topLeft(), false},
    };
    for (const auto& place : cases) {
        SCOPED_TRACE(place.name);
        QRect owner = dialog.frameGeometry();
        owner.moveCenter(place.ownerCentre);
        dialog.move(owner.topLeft());
        delete app.GetHelpViewer();  // placed once, when it first opens
        app.WinHelp(131172);
        platform::HelpViewer* viewer = app.GetHelpViewer();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->isVisible());
        EXPECT_TRUE(available.contains(viewer->frameGeometry()))
            << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y() << " "
            << viewer->frameGeometry().width() << "x" << viewer->frameGeometry().height();
        if (place.centred) {
            EXPECT_EQ(viewer->frameGeometry().center(), dialog.frameGeometry().center());
        }
        QTest::keyClick(viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    }
}

TEST_F(Help, ContextComesFromTheDialogThatHoldsTheFocus) {
    platform::ShowWindow(&dialog.page, platform::Show::kShow);
    PageEdit()->setFocus();
    EXPECT_EQ(platform::HelpContextForFocus(&dialog), platform::kHelpContextBase + kIddPage);
    Edit(kIdcScrolls)->setFocus();
    EXPECT_EQ(platform::HelpContextForFocus(&dialog), platform::kHelpContextBase + kIddDialog);
    Edit(kIdcScrolls)->clearFocus();
    EXPECT_EQ(platform::HelpContextForFocus(&dialog), platform::kHelpContextBase + kIddDialog);
}

}  // namespace
