#include "ui/pulse_page.h"

CTransPulse::CTransPulse() : platform::Dialog(IDD) {}
