#include "app/about_dlg.h"

CAboutDlg::CAboutDlg() : platform::Dialog(IDD) {}
