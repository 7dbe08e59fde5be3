#include "fuzz/report_checks.h"

#include <vector>

#include "calc/result_text.h"
#include "fuzz/fuzz_support.h"
#include "print/report_page.h"
#include "tests/control_ids.h"
#include "texts/user_texts.h"

namespace {

using print::TextAlign;
namespace texts = user_texts::print;

std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out += piece;
    return out;
}

std::string Described(const DrawnLine& line) {
    return "line at (" + std::to_string(line.rect.left) + ", " + std::to_string(line.rect.top) +
           ", " + std::to_string(line.rect.right) + ", " + std::to_string(line.rect.bottom) +
           ") font " + line.font.face + " " + std::to_string(line.font.tenthsOfPoint) + ": " +
           Quoted(line.text);
}

void CheckLine(const DrawnLine& line, int left, TextAlign align, const std::string& text) {
    FUZZ_CHECK(
        line.rect.left == left && line.align == align && line.text == text,
        Described(line) + "\n  expected left " + std::to_string(left) + " text " + Quoted(text));
}

}  // namespace

std::string FuzzPage::Text(int id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}

FuzzPage PageTextsOf(const std::uint8_t* data, std::size_t size, std::span<const int> ids) {
    const EntryInput input = SplitEntryInput(data, size);
    FuzzPage page;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        page.texts[ids[i]] = i < input.fields.size() ? input.fields[i] : std::string();
    }
    for (std::size_t row = 0; row < input.takesPart.size() && row < calc::kWindingRows; ++row) {
        if ((input.takesPart[row] & 1) == 0) {
            page.texts[ids::kRowControls[row].turns] = std::string(calc::kNoValueText);
        }
    }
    return page;
}

std::array<calc::RowEntryTexts, calc::kWindingRows> RowEntriesOf(const FuzzPage& page) {
    std::array<calc::RowEntryTexts, calc::kWindingRows> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {page.Text(ids::kRowControls[i].voltage),
                   page.Text(ids::kRowControls[i].current)};
    }
    return rows;
}

calc::RowResults RowResultsOf(const FuzzPage& page, const std::uint8_t* data, std::size_t size) {
    const EntryInput input = SplitEntryInput(data, size);
    calc::RowResults rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ids::RowControls& row = ids::kRowControls[i];
        const bool noResults = i < input.takesPart.size() && (input.takesPart[i] & 3) == 2;
        if (!noResults) rows[i] = calc::RowResultTexts{page.Text(row.turns), page.Text(row.wire)};
    }
    return rows;
}

void CheckReport(const RecordingCanvas& canvas, const ReportCursorPosition& cursor,
                 const FuzzPage& page, const ReportShape& shape, std::span<const FixedLine> fixed) {
    // Fonts: the header font for the first line, the body font for the rest, then the
    // font the canvas had before.
    const auto& calls = canvas.calls;
    FUZZ_CHECK(calls.size() >= 4, "too few calls: " + std::to_string(calls.size()));
    FUZZ_CHECK(calls[0].selectsFont && calls[0].selected == print::kHeaderFont, "header font");
    FUZZ_CHECK(calls[2].selectsFont && calls[2].selected == print::kBodyFont, "body font");
    FUZZ_CHECK(calls.back().selectsFont && calls.back().selected == RecordingCanvas::kStockFont &&
                   canvas.Current() == RecordingCanvas::kStockFont,
               "the canvas's own font is selected back at the end");
    for (std::size_t i = 3; i + 1 < calls.size(); ++i) {
        FUZZ_CHECK(!calls[i].selectsFont, "no font changes within the body");
    }

    std::vector<int> rowsWithValue;
    for (std::size_t row = 0; row < calc::kWindingRows; ++row) {
        if (page.Text(ids::kRowControls[row].turns) != calc::kNoValueText) {
            rowsWithValue.push_back(static_cast<int>(row));
        }
    }
    const std::vector<DrawnLine> lines = canvas.Lines();
    FUZZ_CHECK(lines.size() == shape.fixedLines + 5 * rowsWithValue.size(),
               std::to_string(lines.size()) + " lines for " + std::to_string(rowsWithValue.size()) +
                   " windings with a value");

    // Every line one slot high, on the page, left of the right edge, going down the page.
    const DrawnLine& header = lines[0];
    FUZZ_CHECK(header.rect == (print::CanvasRect{100, -20, 2090, -95}) &&
                   header.font == print::kHeaderFont && header.text == texts::kHeader,
               Described(header));
    int previousTop = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const DrawnLine& line = lines[i];
        FUZZ_CHECK(line.font == print::kBodyFont && line.rect.right == print::kReportRight &&
                       line.rect.top - line.rect.bottom == print::kLineSlot && line.rect.top < 0 &&
                       line.rect.left < line.rect.right && (i == 1 || line.rect.top <= previousTop),
                   Described(line));
        previousTop = line.rect.top;
    }

    // The fixed lines carry their controls' texts as they are, bytes and all.
    for (const FixedLine& line : fixed) {
        const std::string expected = Join({line.prefix, page.Text(line.id), line.suffix});
        FUZZ_CHECK(lines[line.line].text == expected,
                   Described(lines[line.line]) + "\n  expected " + Quoted(expected));
    }

    // Each winding with a value, numbered in print order, four slots a block.
    for (std::size_t n = 0; n < rowsWithValue.size(); ++n) {
        const ids::RowControls& row = ids::kRowControls[rowsWithValue[n]];
        const std::size_t first = shape.fixedLines + 5 * n;
        const int top =
            cursor.baseLine - print::kLineSlot * (shape.firstBlockSlot + 4 * static_cast<int>(n));
        FUZZ_CHECK(lines[first].rect.top == top, Described(lines[first]));
        CheckLine(lines[first], 100, TextAlign::kLeft,
                  Join({texts::kWinding, std::to_string(n + 1)}));
        CheckLine(lines[first + 1], 200, TextAlign::kLeft,
                  Join({texts::kWindingVoltage, page.Text(row.voltage), texts::kVolts}));
        CheckLine(lines[first + 2], 800, TextAlign::kLeft,
                  Join({texts::kWindingCurrent, page.Text(row.current), texts::kAmperes}));
        CheckLine(lines[first + 3], 200, TextAlign::kLeft,
                  Join({texts::kTurns, page.Text(row.turns)}));
        CheckLine(lines[first + 4], 200, TextAlign::kLeft,
                  Join({texts::kWindingWire, page.Text(row.wire), texts::kWireUnits}));
        FUZZ_CHECK(lines[first + 1].rect.top == lines[first + 2].rect.top,
                   "voltage and current share a slot");
    }

    FUZZ_CHECK(cursor.left == print::kReportLeft && cursor.right == print::kReportRight &&
                   cursor.baseLine == shape.baseLineAtEnd,
               "cursor ends at " + std::to_string(cursor.left) + ", " +
                   std::to_string(cursor.right) + ", " + std::to_string(cursor.baseLine));
}

void CheckSameCalls(const RecordingCanvas& first, const RecordingCanvas& second) {
    FUZZ_CHECK(first.Lines() == second.Lines() && first.calls.size() == second.calls.size(),
               "drawing the same texts twice gives other lines");
}
