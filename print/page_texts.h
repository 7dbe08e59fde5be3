#pragma once
// The texts a page's controls show, by control identifier, as the reports read them.

#include <string>

namespace platform {
class Dialog;
}

namespace print {

class PageTexts {
public:
    virtual ~PageTexts() = default;
    // The whole UTF-8 text of control id; empty for a control the page does not have.
    virtual std::string Text(int id) const = 0;
};

// The texts of any dialog's controls, read when asked.
class DialogTexts : public PageTexts {
public:
    explicit DialogTexts(const platform::Dialog& dialog) : m_dialog(dialog) {}
    std::string Text(int id) const override;

private:
    const platform::Dialog& m_dialog;
};

}  // namespace print
