// The menu's keys work from wherever the focus is in the window, Alt+F4 stays the window
// manager's, and a window opened from the keyboard menu gives the focus back to the field.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/file_dialogs.h"
#include "tests/control_ids.h"
#include "tests/platform/controls.h"
#include "tests/platform/message_box_recorder.h"
#include "tests/platform/modal_probe.h"
#include "tests/print/print_fixture.h"
#include "tests/print/stand_in_printers.h"

namespace {

class Keyboard : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        m_previousHook = platform::SetFileNameHook([this](const QString& caption, const QString&) {
            done.push_back("dialog " + caption.toStdString());
            return QString();
        });
        printers.confirms = false;
    }
    void TearDown() override {
        platform::SetFileNameHook(std::move(m_previousHook));
        PrintFixture::TearDown();
    }

    // What the commands did, as the user saw it, since the last call.
    std::vector<std::string> Done() {
        for (const MessageBoxRecorder::Box& box : boxes.boxes) {
            done.push_back("box " + box.text.toStdString());
        }
        for (size_t i = 0; i < printers.dialogs.size(); ++i) done.push_back("print dialog");
        boxes.boxes.clear();
        printers.dialogs.clear();
        return std::exchange(done, {});
    }

    std::vector<std::string> done;
    MessageBoxRecorder boxes;
    StandInPrinters printers;

private:
    platform::FileNameHook m_previousHook;
};

TEST_F(Keyboard, MenuKeysFireFromTheWindowAndFromAFieldOfEitherPage) {
    struct Place {
        const char* name;
        std::function<void()> show;
        const char* save;
        const char* print;
    };
    const Place places[] = {
        {"the window, no page shown", [] {}, "box Нет данных!", "box Нет данных!"},
        {"a field of the mains page", [this] { ShowMainsExample(); }, "dialog Сохранить расчет",
         "print dialog"},
        {"a field of the pulse page", [this] { ShowPulseExample(); }, "dialog Сохранить расчет",
         "print dialog"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.show();
        QWidget* const focus = QApplication::focusWidget();
        const struct {
            Qt::Key key;
            std::vector<std::string> done;
        } keys[] = {
            {Qt::Key_O, {"dialog Открыть расчет"}},
            {Qt::Key_S, {place.save}},
            {Qt::Key_P, {place.print}},
        };
        for (const auto& [key, expected] : keys) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            QTest::keyClick(focus != nullptr ? focus : &dlg, key, Qt::ControlModifier);
            EXPECT_EQ(Done(), expected);
            EXPECT_EQ(QApplication::focusWidget(), focus);
        }
        // The window manager's key, which the window menu only shows: nothing here closes.
        QTest::keyClick(focus != nullptr ? focus : &dlg, Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Done(), std::vector<std::string>{});
    }
}

using KeyboardMenu = PrintFixture;

TEST_F(KeyboardMenu, WindowOpenedFromItGivesTheFocusBackToTheField) {
    struct Case {
        const char* name;
        // The keys after Alt, up to the one that opens the window.
        std::function<void()> choose;
    };
    const auto key = [](Qt::Key k) {
        QWidget* to = QApplication::activePopupWidget();
        QTest::keyClick(to != nullptr ? to : QApplication::focusWidget(), k);
    };
    const Case cases[] = {
        {"About, an item of the bar",
         [&] {
             for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
             key(Qt::Key_Return);
         }},
        {"a message box from an item of a menu",
         [&] {
             key(Qt::Key_Down);
             key(Qt::Key_Down);
             key(Qt::Key_Down);
             key(Qt::Key_Return);
         }},
    };
    ShowMainsExample();
    auto* field = qobject_cast<QLineEdit*>(
        test_controls::Control(dlg.m_mainsPage, ids::kRowControls[0].current));
    ASSERT_NE(field, nullptr);
    // The print command's real box: there is no printer.
    StandInPrinters printers;
    printers.hasPrinter = false;
    QString typed = field->text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(field, Qt::Key_Alt, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), dlg.GetMenu());
        EXPECT_TRUE(RunWithModal(
            c.choose, [](QWidget*) {},
            [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), "0");
        typed += "0";
        EXPECT_EQ(field->text(), typed);
    }
}

}  // namespace
