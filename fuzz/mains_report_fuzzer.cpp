// The mains report drawn from any texts of its page onto the recording canvas.
// Input: texts split at '\x1f' for supply, power, core section, primary turns, primary
// wire, then voltage, current, turns and wire of rows 1 to 12; after an optional '\x1e', one
// byte a row: even makes the row's turns "#####", a row without a value; with bit 1 set
// as well, the row has no results at all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/report_checks.h"
#include "print/mains_report.h"
#include "tests/control_ids.h"
#include "texts/user_texts.h"

namespace {

namespace texts = user_texts::print;

const std::vector<int> kIds = [] {
    std::vector<int> ids = {ids::kIdcSupply, ids::kIdcPower, ids::kIdcCoreSection,
                            ids::kIdcPrimaryTurns, ids::kIdcPrimaryWire};
    for (const ids::RowControls& row : ids::kRowControls) {
        ids.insert(ids.end(), {row.voltage, row.current, row.turns, row.wire});
    }
    return ids;
}();

constexpr int kNoControl = 0;

const std::array<FixedLine, 8> kFixed = {{
    {1, texts::kMainsTitle, kNoControl, ""},
    {2, texts::kMainsPower, ids::kIdcPower, texts::kWatts},
    {3, texts::kCoreSection, ids::kIdcCoreSection, texts::kSquareCm},
    {4, texts::kPrimaryWinding, kNoControl, ""},
    {5, texts::kMainsVoltage, ids::kIdcSupply, texts::kMainsVoltageUnit},
    {6, texts::kTurns, ids::kIdcPrimaryTurns, texts::kPrimaryTurnsUnit},
    {7, texts::kPrimaryWire, ids::kIdcPrimaryWire, texts::kWireUnits},
    {8, texts::kSecondaryWindings, kNoControl, ""},
}};

// Three sections of 60 below the start at -50.
constexpr ReportShape kShape{9, 8, -230};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzPage page = PageTextsOf(data, size, kIds);
    calc::MainsEntryTexts entries;
    entries.supply = page.Text(ids::kIdcSupply);
    entries.rows = RowEntriesOf(page);
    calc::MainsPageTexts results;
    results.power = page.Text(ids::kIdcPower);
    results.coreSection = page.Text(ids::kIdcCoreSection);
    results.primaryTurns = page.Text(ids::kIdcPrimaryTurns);
    results.primaryWire = page.Text(ids::kIdcPrimaryWire);
    results.rows = RowResultsOf(page, data, size);
    RecordingCanvas canvas;
    ReportCursorPosition cursor;
    print::PrintMainsReport(canvas, entries, results, cursor);
    CheckReport(canvas, cursor, page, kShape, kFixed);

    RecordingCanvas again;
    print::PrintMainsReport(again, entries, results, cursor);
    CheckSameCalls(canvas, again);
    return 0;
}
