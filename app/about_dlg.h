#pragma once
// The About box: the program's name, version, author and purpose.

#include <memory>

#include "platform/dialog.h"

namespace app {

struct AboutForm;

class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<AboutForm> m_ui;
};

}  // namespace app
