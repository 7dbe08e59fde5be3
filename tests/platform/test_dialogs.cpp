#include "tests/platform/test_dialogs.h"

#include <ostream>

#include "platform/edit_control.h"
#include "platform/ids.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace test_dialogs {

namespace {

using platform::ControlKind;
namespace style = platform::style;
namespace dialog_style = platform::dialog_style;

constexpr std::uint32_t kEditStyle =
    style::kVisible | style::kBorder | style::kTabStop | style::kCentre;

constexpr platform::ControlTemplate kDialogControls[] = {
    {ControlKind::kEdit, kIdcDigits, "", 10, 10, 35, 12, kEditStyle | style::kDigitsOnly},
    {ControlKind::kEdit, kIdcNoScroll, "", 50, 10, 35, 12, kEditStyle},
    {ControlKind::kEdit, kIdcScrolls, "", 90, 10, 35, 12, kEditStyle | style::kAutoHScroll},
    {ControlKind::kStatic, kIdcStatic, "Статический", 10, 30, 60, 8,
     style::kVisible | style::kCentre},
    {ControlKind::kGroupBox, kIdcFrame, "Рамка", 5, 2, 130, 40, style::kVisible},
    {ControlKind::kPushButton, platform::kIdOk, "OK", 150, 10, 30, 12,
     style::kVisible | style::kDefaultButton | style::kTabStop},
};

constexpr platform::ControlTemplate kPageControls[] = {
    {ControlKind::kEdit, kIdcPageEdit, "", 5, 5, 40, 12, kEditStyle | style::kAutoHScroll},
};

constexpr platform::DialogTemplate kDialogs[] = {
    {kIddDialog,
     0,
     0,
     200,
     120,
     "Проба",
     {"Arial Narrow", 10},
     dialog_style::kPopup | dialog_style::kCaption | dialog_style::kSysMenu,
     0,
     kDialogControls},
    {kIddPage, 10, 50, 100, 50, "", {"Arial Narrow", 10}, dialog_style::kChild, 0, kPageControls},
};

}  // namespace

void UseTestResources() {
    platform::SetResources({kDialogs, {}, {}, {}});
}

bool TestDialog::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    for (const int controlId : {kIdcDigits, kIdcNoScroll, kIdcScrolls}) {
        auto* edit = FindControl<platform::EditControl>(controlId);
        const auto id = static_cast<unsigned>(controlId);
        connect(edit, &platform::EditControl::updated, this, [this, id] { OnUpdate(id); });
        connect(edit, &platform::EditControl::changed, this, [this, id] { OnChange(id); });
    }
    page.Create(kIddPage, this);
    return true;
}

QString TestDialog::PreTranslateChar(int controlId, const QString& typed) {
    if ((controlId == kIdcDigits || controlId == kIdcScrolls) && typed == ",") return ".";
    return typed;
}

void TestDialog::OnUpdate(unsigned id) {
    QWidget* edit = GetDlgItem(static_cast<int>(id));
    QString text = platform::GetWindowText(edit);
    log.push_back({'U', static_cast<int>(id), text.toStdString()});
    // A handler that rewrites its own field, as an entry filter does.
    if (id == kIdcNoScroll && text.contains(u'x')) {
        text.remove(text.indexOf(u'x'), 1);
        platform::SetWindowText(edit, text);
    }
}

void TestDialog::OnChange(unsigned id) {
    const QWidget* edit = GetDlgItem(static_cast<int>(id));
    log.push_back({'C', static_cast<int>(id), platform::GetWindowText(edit).toStdString()});
}

void PrintTo(const Notification& notification, std::ostream* out) {
    *out << notification.kind << notification.id << " \"" << notification.text << "\"";
}

}  // namespace test_dialogs
