#pragma once

#include "calc/page_mapping.h"
#include "print/canvas.h"
#include "print/report_cursor.h"

namespace print {

// The report of the pulse transformer page: header, title, the general data with the
// ring and its verdict, and a block for each secondary winding with a result. The primary
// winding is not printed. Sets the cursor itself.
void PrintPulseReport(Canvas& canvas, const calc::PulseEntryTexts& entries,
                      const calc::PulsePageTexts& results, ReportCursorPosition& cursor);

}  // namespace print
