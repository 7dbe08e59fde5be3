#include "ui/page_behaviours.h"

#include "calc/result_text.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"

namespace {

// Only an entry field is ever rolled back: a focused button or menu keeps its text.
platform::EditControl* FocusedEdit() {
    return dynamic_cast<platform::EditControl*>(platform::GetFocus());
}

}  // namespace

std::string FieldText(const QWidget* field) {
    return platform::GetWindowText(field).toStdString();
}

std::string FieldText(const platform::Window& field) {
    return FieldText(field.GetSafeHwnd());
}

void WriteResult(platform::Static& field, const std::string& text) {
    // Result texts are plain ASCII: numbers, "/" and "#####".
    const QLatin1StringView latin1(text.data(), static_cast<qsizetype>(text.size()));
    if (field.GetWindowText() != latin1) field.SetWindowText(latin1.toString());
}

RowsTakingPart RowsTakingPartOf(const RowEdits& voltageFields) {
    RowsTakingPart takesPart{};
    for (int i = 0; i < kWindingRows; ++i) takesPart[i] = voltageFields[i].IsWindowVisible();
    return takesPart;
}

void CheckPowerLimit(const platform::Static& powerField, double limit, const QString& message) {
    const QByteArray shown = powerField.GetWindowText().toUtf8();
    if (!(ReadLeadingDecimal(std::string_view(shown.constData(),
                                              static_cast<std::size_t>(shown.size()))) > limit)) {
        return;
    }
    platform::EditControl* focused = FocusedEdit();
    if (focused == nullptr) return;
    QString text = platform::GetWindowText(focused);
    if (text.isEmpty()) return;
    platform::AfxMessageBox(message);
    text.chop(1);
    platform::SetWindowText(focused, text);
}

void MoveCaretToEnd() {
    platform::EditControl* focused = FocusedEdit();
    if (focused == nullptr) return;
    const auto length = static_cast<int>(platform::GetWindowText(focused).size());
    platform::SetSel(focused, length, length);
    platform::ScrollCaret(focused);
}
