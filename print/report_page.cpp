#include "print/report_page.h"

#include <cstddef>
#include <string>

#include "calc/result_text.h"
#include "texts/user_texts.h"

namespace print {

namespace {

namespace texts = user_texts::print;

// The header line hangs above slot 0 and reaches down to its bottom.
constexpr int kHeaderAbove = 30;

std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) line += piece;
    return line;
}

}  // namespace

ReportPage::ReportPage(Canvas& canvas, ReportCursorPosition& cursor, int sectionGap,
                       std::string_view title)
    : m_canvas(canvas), m_cursor(cursor), m_sectionGap(sectionGap) {
    m_cursor = {kReportLeft, kReportRight, kReportBaseLine};
    m_previousFont = m_canvas.SelectFont(kHeaderFont);
    m_canvas.DrawText({m_cursor.left, m_cursor.baseLine + kHeaderAbove, m_cursor.right,
                       m_cursor.baseLine - kLineSlot},
                      TextAlign::kLeft, texts::kHeader);
    m_canvas.SelectFont(kBodyFont);
    Line(0, m_cursor.left, TextAlign::kCentre, title);
}

ReportPage::~ReportPage() {
    m_canvas.SelectFont(m_previousFont);
}

void ReportPage::NextSection() {
    m_cursor.baseLine -= m_sectionGap;
}

void ReportPage::Line(int slot, int left, TextAlign align, std::string_view text) {
    const int top = m_cursor.baseLine - kLineSlot * slot;
    m_canvas.DrawText({left, top, m_cursor.right, top - kLineSlot}, align, text);
}

void ReportPage::WindingBlocks(int firstSlot,
                               const std::array<calc::RowEntryTexts, calc::kWindingRows>& entries,
                               const calc::RowResults& results) {
    constexpr int kBlockLeft = 200;
    constexpr int kCurrentLeft = 800;
    int number = 1;
    int slot = firstSlot;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<calc::RowResultTexts>& row = results[i];
        if (!row || row->turns == calc::kNoValueText) continue;
        Line(slot, m_cursor.left, TextAlign::kLeft,
             Join({texts::kWinding, std::to_string(number)}));
        Line(slot + 1, kBlockLeft, TextAlign::kLeft,
             Join({texts::kWindingVoltage, entries[i].voltage, texts::kVolts}));
        Line(slot + 1, kCurrentLeft, TextAlign::kLeft,
             Join({texts::kWindingCurrent, entries[i].current, texts::kAmperes}));
        Line(slot + 2, kBlockLeft, TextAlign::kLeft, Join({texts::kTurns, row->turns}));
        Line(slot + 3, kBlockLeft, TextAlign::kLeft,
             Join({texts::kWindingWire, row->wire, texts::kWireUnits}));
        ++number;
        slot += 4;
    }
}

}  // namespace print
