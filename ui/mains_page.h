#pragma once
// The mains transformer page: a child dialog on template 134 that the main window shows
// for the mains calculation.

#include "platform/dialog.h"

class CDalgor : public platform::Dialog {
public:
    static constexpr int IDD = 134;

    CDalgor();
};
