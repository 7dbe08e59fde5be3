#pragma once
// The pulse transformer page: a child dialog on template 135 that the main window shows
// for the pulse calculation.

#include "platform/dialog.h"

class CTransPulse : public platform::Dialog {
public:
    static constexpr int IDD = 135;

    CTransPulse();
};
