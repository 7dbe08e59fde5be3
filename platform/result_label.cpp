#include "platform/result_label.h"

namespace platform {

ResultLabel::ResultLabel(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    setAccessibleName(accessibleName);
}

void ResultLabel::SetText(const QString& text) {
    setText(text);
    setAccessibleDescription(text);
}

}  // namespace platform
