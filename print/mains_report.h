#pragma once

#include "platform/canvas.h"
#include "print/page_texts.h"
#include "print/report_cursor.h"

namespace print {

// The report of the mains transformer page: header, title, power and core, the primary
// winding and a block for each secondary winding with a result. Sets the cursor itself.
void PrintMainsReport(platform::Canvas& canvas, const PageTexts& page,
                      ReportCursorPosition& cursor);

}  // namespace print
