#pragma once
// A label that shows a value under a name of its own (a result field, the help panel).
// Qt announces a label's text only as its name, so the value also goes into the accessible
// description: a screen reader reads it there and hears of every new value as a change of
// the description.

#include <QLabel>

namespace platform {

class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(const QString& accessibleName, QWidget* parent);

    void SetText(const QString& text);
};

}  // namespace platform
