// The two calculator pages: templates 134 and 135, child windows that cover the main
// window's client area. Their controls come with the pages themselves.

#include "res/res.h"

namespace res {

namespace {

namespace dialog_style = platform::dialog_style;

constexpr platform::FontTemplate kPageFont = {"Arial Narrow", 10, 400, false};

}  // namespace

constinit const platform::DialogTemplate kMainsPageDialog = {
    kIddMainsPage, 0, 0, 448, 215, "", kPageFont, dialog_style::kChild, 0, {},
};

constinit const platform::DialogTemplate kPulsePageDialog = {
    kIddPulsePage,
    0,
    0,
    448,
    215,
    "",
    kPageFont,
    dialog_style::kChild | dialog_style::kSysMenu,
    0,
    {},
};

}  // namespace res
