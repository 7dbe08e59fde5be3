// Qt's own texts in Russian, with its translation loaded as the program loads it: an
// edit's standard menu, whose paste still keeps to the field's width, and the buttons of
// the dialogs Qt labels itself.

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QTranslator>

#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/modal_probe.h"

namespace {

class ToolkitTexts : public DialogFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallToolkitTranslation(m_translator));
        DialogFixture::SetUp();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

QStringList VisibleButtonTexts(const QWidget* modal) {
    QStringList texts;
    for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) texts << button->text();
    }
    return texts;
}

TEST_F(ToolkitTexts, EditMenuIsRussianAndItsPasteStillKeepsToTheWidth) {
    const QString clip = "12345678901234567890123456789";
    QGuiApplication::clipboard()->setText(clip);
    QLineEdit* edit = Edit(test_dialogs::kIdcNoScroll);
    QMenu* menu = OpenContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        items << action->text().section(u'\t', 0, 0);
        if (items.back() == "В&ставить") paste = action;
    }
    EXPECT_EQ(items, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать",
                                  "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    ASSERT_NE(paste, nullptr);
    menu->close();
    // Qt's own paste would take the whole clip; the field's takes what fits.
    paste->trigger();
    ExpectStartThatFits(edit, clip);
}

TEST_F(ToolkitTexts, DialogsQtLabelsItselfHaveRussianButtons) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    platform::PrintSetupDialog printDialog;
    printDialog.SetPrinter(&printer);
    const struct {
        const char* name;
        std::function<void()> open;
        QStringList buttons;
    } cases[] = {
        {"message box", [] { platform::AfxMessageBox("Нет данных!"); }, {"OK"}},
        {"save dialog",
         [] {
             platform::GetSaveFileName("Сохранить отчет в PDF", "PDF (*.pdf)", "pdf",
                                       "Transformer.pdf");
         },
         {"&Сохранить", "Отмена"}},
        {"open dialog",
         [] { platform::GetOpenFileName("Открыть расчет", "Расчет трансформатора (*.vemsor)"); },
         {"&Открыть", "Отмена"}},
        {"print dialog", [&] { printDialog.DoModal(); }, {"&Печать", "Отмена"}},
    };
    for (const auto& box : cases) {
        SCOPED_TRACE(box.name);
        QStringList shown;
        EXPECT_TRUE(RunWithModal(
            box.open, [&](QWidget* modal) { shown = VisibleButtonTexts(modal); },
            CloseWithCloseBox));
        for (const QString& button : box.buttons) {
            EXPECT_TRUE(shown.contains(button))
                << button.toStdString() << " among " << shown.join(", ").toStdString();
        }
    }
}

}  // namespace
