#pragma once
// What the two report targets share: the input as the texts of a page's controls, and
// the checks that hold for a report whatever texts its page shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "calc/page_mapping.h"
#include "print/report_cursor.h"
#include "tests/print/recording_canvas.h"

// The texts of a page's controls by identifier; empty for a control it does not have.
struct FuzzPage {
    std::map<int, std::string> texts;
    std::string Text(int id) const;
};

// The input's texts, split at '\x1f', given to the controls `ids` in order; a control the
// input does not reach shows the empty text. Then each row's turns field shows "#####"
// where the input's row byte after an optional '\x1e' is even, as a row without a value.
FuzzPage PageTextsOf(const std::uint8_t* data, std::size_t size, std::span<const int> ids);

// The rows as calc's page texts. A row whose turns show "#####" has no results at all
// where its input byte has bit 1 set, as a row that took no part.
std::array<calc::RowEntryTexts, calc::kWindingRows> RowEntriesOf(const FuzzPage& page);
calc::RowResults RowResultsOf(const FuzzPage& page, const std::uint8_t* data, std::size_t size);

// One fixed line of a report: prefix, the text of a control, suffix.
struct FixedLine {
    std::size_t line;  // among the lines drawn, from 0 (the header)
    std::string_view prefix;
    int id;
    std::string_view suffix;
};

struct ReportShape {
    std::size_t fixedLines;  // header and title included, up to the secondaries' heading
    int firstBlockSlot;      // the slot after that heading
    int baseLineAtEnd;       // the cursor's base line once every section has begun
};

// The whole report: fonts selected and given back, every rectangle in its slot on the
// page, each winding block for exactly the rows with a value, numbered in print order,
// and every text of the page inserted exactly as shown. Aborts with a message otherwise.
void CheckReport(const RecordingCanvas& canvas, const ReportCursorPosition& cursor,
                 const FuzzPage& page, const ReportShape& shape, std::span<const FixedLine> fixed);

// The same report drawn again from the same texts gives the same calls.
void CheckSameCalls(const RecordingCanvas& first, const RecordingCanvas& second);
