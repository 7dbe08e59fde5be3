#pragma once

#include "calc/page_mapping.h"
#include "print/canvas.h"
#include "print/report_cursor.h"

namespace print {

// The report of the mains transformer page: header, title, power and core, the primary
// winding and a block for each secondary winding with a result. Sets the cursor itself.
void PrintMainsReport(Canvas& canvas, const calc::MainsEntryTexts& entries,
                      const calc::MainsPageTexts& results, ReportCursorPosition& cursor);

}  // namespace print
