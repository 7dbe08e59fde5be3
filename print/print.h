#pragma once
// The printed reports of the two calculator pages, drawn on a platform::Canvas from the
// texts a page shows, and the texts of the print commands. It may use platform, calc and
// the control numbers of res; it reads no window of its own accord: the texts come
// through PageTexts, from a dialog's controls or from calc's page mappings.

#include "print/mains_report.h"       // IWYU pragma: export
#include "print/mapped_page_texts.h"  // IWYU pragma: export
#include "print/page_texts.h"         // IWYU pragma: export
#include "print/pulse_report.h"       // IWYU pragma: export
#include "print/report_cursor.h"      // IWYU pragma: export
#include "texts/user_texts.h"         // IWYU pragma: export
