#pragma once
// What both reports share: the cursor they start from, the header line and the title,
// the 45-unit line slots, the sections and the block of each secondary winding.

#include <string_view>

#include "calc/page_mapping.h"
#include "print/canvas.h"
#include "print/report_cursor.h"

namespace print {

inline constexpr int kReportLeft = 100;
inline constexpr int kReportRight = 2090;
inline constexpr int kReportBaseLine = -50;
inline constexpr int kLineSlot = 45;

inline const CanvasFont kHeaderFont{"Arial", 180};
inline const CanvasFont kBodyFont{"Times New Roman", 300};

// One report on one canvas, from its start to its end.
class ReportPage {
public:
    // Sets the cursor to its start, draws the header line and the title in slot 0, and
    // leaves the body font selected.
    ReportPage(Canvas& canvas, ReportCursorPosition& cursor, int sectionGap,
               std::string_view title);
    // Selects the font back that was selected before the report.
    ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    // Lowers the base line by the section gap.
    void NextSection();

    // Draws text in line slot `slot` from left to the right edge.
    void Line(int slot, int left, TextAlign align, std::string_view text);

    // The block of each row whose turns show a value, from slot `firstSlot` on, numbered
    // from 1 in the order they are printed. A row without results shows no value.
    void WindingBlocks(int firstSlot,
                       const std::array<calc::RowEntryTexts, calc::kWindingRows>& entries,
                       const calc::RowResults& results);

private:
    Canvas& m_canvas;
    ReportCursorPosition& m_cursor;
    int m_sectionGap;
    CanvasFont m_previousFont;
};

}  // namespace print
