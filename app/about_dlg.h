#pragma once
// The About box: the program's name, version, author and purpose.

#include "platform/dialog.h"
#include "res/resource_ids.h"

class CAboutDlg : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddAbout;

    CAboutDlg();
};
