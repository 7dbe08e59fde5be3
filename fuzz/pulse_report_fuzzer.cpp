// The pulse report drawn from any texts of its page onto the recording canvas.
// Input: texts split at '\x1f' for frequency, saturation, induction, outer diameter, inner
// diameter, height, overall power, used power, then voltage, current, turns and wire of
// rows 1 to 12; after an optional '\x1e', one byte a row: even makes the row's turns
// "#####", a row without a value; with bit 1 set as well, the row has no results at all.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/page_mapping.h"
#include "calc/result_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/report_checks.h"
#include "print/pulse_report.h"
#include "tests/control_ids.h"
#include "texts/user_texts.h"

namespace {

namespace texts = user_texts::print;

const std::vector<int> kIds = [] {
    std::vector<int> ids = {ids::kIdcFrequency,     ids::kIdcSaturation,    ids::kIdcInduction,
                            ids::kIdcOuterDiameter, ids::kIdcInnerDiameter, ids::kIdcRingHeight,
                            ids::kIdcOverallPower,  ids::kIdcPower};
    for (const ids::RowControls& row : ids::kRowControls) {
        ids.insert(ids.end(), {row.voltage, row.current, row.turns, row.wire});
    }
    return ids;
}();

constexpr int kNoControl = 0;

const std::array<FixedLine, 6> kFixed = {{
    {1, texts::kPulseTitle, kNoControl, ""},
    {2, texts::kCommonData, kNoControl, ""},
    {3, texts::kFrequency, ids::kIdcFrequency, texts::kHertz},
    {4, texts::kSaturation, ids::kIdcSaturation, texts::kVolts},
    {5, texts::kInduction, ids::kIdcInduction, texts::kTesla},
    {9, texts::kSecondaryWindings, kNoControl, ""},
}};

// Two sections of 40 below the start at -50.
constexpr ReportShape kShape{10, 9, -130};

// The ring's sizes on one line, and the verdict: adequate only when the overall power
// shown is above the used power shown, as single-precision numbers, or infinite. A shown
// "#####" stands for an infinity where the page's entries give one.
void CheckRingLines(const std::vector<DrawnLine>& lines, const FuzzPage& page,
                    const calc::PulseEntryTexts& entries) {
    const std::string ring = std::string(texts::kRingOuter) + page.Text(ids::kIdcOuterDiameter) +
                             std::string(texts::kRingInner) + page.Text(ids::kIdcInnerDiameter) +
                             std::string(texts::kRingHeight) + page.Text(ids::kIdcRingHeight) +
                             std::string(texts::kMm);
    FUZZ_CHECK(lines[6].text == ring, Quoted(lines[6].text) + "\n  expected " + Quoted(ring));

    const std::string overall = page.Text(ids::kIdcOverallPower);
    const std::string used = page.Text(ids::kIdcPower);
    const calc::PulsePageTexts mapped = calc::ComputePulsePage(entries);
    const auto judged = [](const std::string& text, double mappedJudged) {
        return text == calc::kNoValueText && std::isinf(mappedJudged)
                   ? mappedJudged
                   : calc::ReadLeadingDecimal(text);
    };
    const double overallJudged = judged(overall, mapped.overallPowerJudged);
    const double usedJudged = judged(used, mapped.usedPowerJudged);
    const bool adequate = overallJudged == std::numeric_limits<double>::infinity() ||
                          static_cast<float>(overallJudged) > static_cast<float>(usedJudged);
    const std::string verdict =
        adequate ? "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!" : "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!";
    const std::string comparison = "Габаритная мощность - " + overall + " Вт" +
                                   (adequate ? " > " : " < ") + " используемой мощности - " + used +
                                   " Вт";
    FUZZ_CHECK(lines[7].text == verdict && lines[8].text == comparison,
               Quoted(lines[7].text) + "\n  " + Quoted(lines[8].text) + "\n  for " +
                   Quoted(overall) + " and " + Quoted(used));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzPage page = PageTextsOf(data, size, kIds);
    calc::PulseEntryTexts entries;
    entries.supply = page.Text(ids::kIdcSupply);
    entries.saturation = page.Text(ids::kIdcSaturation);
    entries.frequency = page.Text(ids::kIdcFrequency);
    entries.induction = page.Text(ids::kIdcInduction);
    entries.outer = page.Text(ids::kIdcOuterDiameter);
    entries.inner = page.Text(ids::kIdcInnerDiameter);
    entries.height = page.Text(ids::kIdcRingHeight);
    entries.rows = RowEntriesOf(page);
    calc::PulsePageTexts results;
    results.overallPower = page.Text(ids::kIdcOverallPower);
    results.usedPower = page.Text(ids::kIdcPower);
    results.rows = RowResultsOf(page, data, size);
    RecordingCanvas canvas;
    ReportCursorPosition cursor;
    print::PrintPulseReport(canvas, entries, results, cursor);
    CheckReport(canvas, cursor, page, kShape, kFixed);
    CheckRingLines(canvas.Lines(), page, entries);

    RecordingCanvas again;
    print::PrintPulseReport(again, entries, results, cursor);
    CheckSameCalls(canvas, again);
    return 0;
}
