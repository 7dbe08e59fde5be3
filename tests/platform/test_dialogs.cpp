#include "tests/platform/test_dialogs.h"

#include <ostream>

#include "platform/edit_control.h"
#include "platform/ids.h"
#include "tests/platform/controls.h"

namespace test_dialogs {

namespace {

constexpr platform::WindowShape kDialogWindow = {
    kIddDialog, platform::WindowKind::kDialog, {0, 0, 200, 120}, "Проба", {"Arial Narrow", 10},
};

constexpr platform::WindowShape kPageWindow = {
    kIddPage, platform::WindowKind::kPage, {10, 50, 100, 50}, "", {"Arial Narrow", 10},
};

QString CommaToPoint(const QString& typed) {
    return typed == "," ? QStringLiteral(".") : typed;
}

}  // namespace

TestPage::TestPage() : platform::Dialog(kPageWindow) {}

bool TestPage::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    platform::FormBuilder form(*this);
    form.Edit(kIdcPageEdit, {5, 5, 40, 12}, {.scrolls = true}, "");
    return true;
}

TestDialog::TestDialog() : platform::Dialog(kDialogWindow) {}

bool TestDialog::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    {
        platform::FormBuilder form(*this);
        // A typed comma arrives as a point in the digit-only and the scrolling field.
        platform::EditControl* digits =
            form.Edit(kIdcDigits, {10, 10, 35, 12}, {.digitsOnly = true}, "");
        digits->SetTypedTextTranslator(CommaToPoint);
        form.Edit(kIdcNoScroll, {50, 10, 35, 12}, {}, "");
        form.Edit(kIdcScrolls, {90, 10, 35, 12}, {.scrolls = true}, "")
            ->SetTypedTextTranslator(CommaToPoint);
        form.Label(kIdcStatic, {10, 30, 60, 8}, "Статический");
        form.Group(kIdcFrame, {5, 2, 130, 40}, "Рамка");
        form.OkButton(platform::kIdOk, {150, 10, 30, 12}, "OK");
    }
    for (const int controlId : {kIdcDigits, kIdcNoScroll, kIdcScrolls}) {
        auto* edit = qobject_cast<platform::EditControl*>(test_controls::Control(*this, controlId));
        const auto id = static_cast<unsigned>(controlId);
        connect(edit, &platform::EditControl::updated, this, [this, id] { OnUpdate(id); });
        connect(edit, &platform::EditControl::changed, this, [this, id] { OnChange(id); });
    }
    page.Create(this);
    return true;
}

void TestDialog::OnUpdate(unsigned id) {
    auto* edit =
        qobject_cast<platform::EditControl*>(test_controls::Control(*this, static_cast<int>(id)));
    QString text = edit->text();
    log.push_back({'U', static_cast<int>(id), text.toStdString()});
    // A handler that rewrites its own field, as an entry filter does.
    if (id == kIdcNoScroll && text.contains(u'x')) {
        text.remove(text.indexOf(u'x'), 1);
        edit->WriteText(text);
    }
}

void TestDialog::OnChange(unsigned id) {
    const auto* edit =
        qobject_cast<platform::EditControl*>(test_controls::Control(*this, static_cast<int>(id)));
    log.push_back({'C', static_cast<int>(id), edit->text().toStdString()});
}

void PrintTo(const Notification& notification, std::ostream* out) {
    *out << notification.kind << notification.id << " \"" << notification.text << "\"";
}

}  // namespace test_dialogs
