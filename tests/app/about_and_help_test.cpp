// The About box, opened from the menu and from the system menu, and the help command.

#include <functional>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/calc_app.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "platform/window.h"
#include "res/res.h"
#include "tests/app/main_window_fixture.h"
#include "tests/platform/controls.h"
#include "tests/platform/message_box_recorder.h"
#include "tests/platform/modal_probe.h"

namespace {

void ExpectAboutBox(QWidget* modal, const QWidget* mainWindow) {
    auto* about = qobject_cast<platform::Dialog*>(modal);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Id(), 100);
    EXPECT_EQ(about->windowTitle(), "О программе Vemsor");
    EXPECT_EQ(about->parentWidget(), mainWindow);

    const std::vector<QString> texts = {"", "Vemsor    Версия 1.0 ",
                                        "Программа для расчета трансформаторов", "OK",
                                        "Vemsor, vemsor@example.org"};
    const auto controls = test_controls::Controls(*about);
    ASSERT_EQ(controls.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget* control = controls[i].second;
        EXPECT_EQ(test_controls::TextOf(control), texts[i]);
        EXPECT_TRUE(control->isVisible());
        // A screen reader hears each text, and a name for the icon.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name),
                  i == 0 ? QString("Значок программы") : texts[i]);
    }
    const auto* icon = qobject_cast<QLabel*>(controls[0].second);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    const auto* ok = qobject_cast<QPushButton*>(test_controls::Control(*about, platform::kIdOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    // Every line fits on one line of its label.
    for (size_t i = 1; i < texts.size(); ++i) {
        const QWidget* label = controls[i].second;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(texts[i]), label->width()) << i;
    }
}

QMenu* OpenSystemMenuByRightClick(app::CMainDlg& dlg) {
    // Through the window, as the window system delivers it, so that the click becomes a
    // context-menu request for whatever lies beneath it.
    QTest::mouseClick(dlg.windowHandle(), Qt::RightButton, {},
                      dlg.ClientArea()->mapTo(&dlg, QPoint(40, 40)));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

using AboutBox = MainWindowFixture;

TEST_F(AboutBox, OpensWithItsTextsFromTheMenuAndFromTheSystemMenu) {
    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"menu command", [this] { Choose(32779); }},
        {"system menu item",
         [this] {
             QMenu* menu = OpenSystemMenuByRightClick(dlg);
             ASSERT_NE(menu, nullptr);
             menu->findChild<QAction*>("16")->trigger();
         }},
        {"system command 16", [this] { dlg.SendSysCommand(16); }},
        {"system command 31", [this] { dlg.SendSysCommand(31); }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        const bool opened = RunWithModal(
            opener.open, [this](QWidget* modal) { ExpectAboutBox(modal, &dlg); },
            [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        EXPECT_TRUE(opened);
    }
}

TEST_F(AboutBox, EndsAlikeByOkEnterEscapeOrCloseBoxLeavingTheWindowAsItWas) {
    const std::pair<const char*, std::function<void(QWidget*)>> closers[] = {
        {"OK",
         [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("1"), Qt::LeftButton); }},
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", CloseWithCloseBox},
    };
    Choose(32776);
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(RunWithModal([this] { Choose(32779); }, [](QWidget*) {}, close));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.windowTitle(), "Расчет импульсного трансформатора");
        EXPECT_TRUE(platform::IsWindowVisible(&dlg.m_pulsePage));
        EXPECT_FALSE(platform::IsWindowVisible(&dlg.m_mainsPage));
    }
}

using SystemMenu = MainWindowFixture;

TEST_F(SystemMenu, OffersTheWindowCommandsThenTheAboutItem) {
    const std::function<QMenu*()> openers[] = {
        [this] { return OpenSystemMenuByRightClick(dlg); },
        [this] {
            // Over a shown page, too.
            Choose(32775);
            return OpenSystemMenuByRightClick(dlg);
        },
        [this] {
            QTest::keyClick(&dlg, Qt::Key_Space, Qt::AltModifier);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        },
    };
    for (size_t i = 0; i < std::size(openers); ++i) {
        SCOPED_TRACE(i);
        QMenu* menu = openers[i]();
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (const QAction* action : menu->actions()) {
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            items.push_back(action->isSeparator() ? "-"
                                                  : action->objectName() + " " + action->text() +
                                                        (keys.isEmpty() ? "" : "\t" + keys));
        }
        EXPECT_EQ(items, (QStringList{"61472 Свернуть", "61536 Закрыть\tAlt+F4", "-",
                                      "16 &About Rivkam..."}));
        menu->close();
    }
}

TEST_F(SystemMenu, OnlyIdentifiersFrom16To31OpenTheAboutBox) {
    for (const unsigned id : {0u, 15u, 32u, 47u, 0xF010u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(
            RunWithModal([&] { dlg.SendSysCommand(id); }, [](QWidget*) {}, CloseWithCloseBox));
    }
}

TEST_F(SystemMenu, MinimiseCommandMinimisesTheWindow) {
    dlg.SendSysCommand(platform::kScMinimize);
    EXPECT_TRUE(dlg.isMinimized());
    dlg.SendSysCommand(platform::kScRestore);
    EXPECT_FALSE(dlg.isMinimized());
}

// --- help ------------------------------------------------------------------------------

using HelpCommand = MainWindowFixture;

TEST_F(HelpCommand, ShowsTheTopicOfTheDialogThatHoldsTheFocus) {
    QFile document(res::kHelpDocument);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(document.readAll());

    struct Case {
        const char* name;
        std::function<void()> focus;
        unsigned context;
    };
    const Case cases[] = {
        {"right after start-up", [] {}, 131174},
        {"mains page",
         [this] {
             Choose(32775);
             dlg.m_mainsPage.setFocus();
         },
         131206},
        {"pulse page",
         [this] {
             Choose(32776);
             dlg.m_pulsePage.setFocus();
         },
         131207},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus();
        Choose(ids::kCmdHelp);
        platform::HelpViewer* viewer = app.GetHelpViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_FALSE(viewer->isModal());
        const QString anchor = QString("context-%1").arg(c.context);
        EXPECT_EQ(viewer->source().fragment(), anchor);
        EXPECT_TRUE(html.contains(QString("name=\"%1\"").arg(anchor)));
        EXPECT_FALSE(viewer->toPlainText().isEmpty());
        viewer->hide();
    }
}

TEST_F(HelpCommand, DocumentThatCannotBeOpenedSaysFailedToLaunchHelp) {
    const QString document = app.m_helpFilePath;
    app.m_helpFilePath = ":/help/missing.html";
    MessageBoxRecorder recorder;
    Choose(ids::kCmdHelp);
    app.m_helpFilePath = document;
    EXPECT_EQ(recorder.boxes,
              (std::vector<MessageBoxRecorder::Box>{{"Failed to launch help.", "app_tests"}}));
    EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
