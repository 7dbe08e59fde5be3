#include "print/mains_report.h"

#include <string>

#include "print/report_page.h"
#include "texts/user_texts.h"

namespace print {

namespace {

constexpr int kSectionGap = 60;
// This heading is centred from 10, not from the left edge.
constexpr int kPrimaryHeadingLeft = 10;

}  // namespace

void PrintMainsReport(Canvas& canvas, const calc::MainsEntryTexts& entries,
                      const calc::MainsPageTexts& results, ReportCursorPosition& cursor) {
    namespace texts = user_texts::print;
    ReportPage report(canvas, cursor, kSectionGap, texts::kMainsTitle);
    const int left = cursor.left;

    report.NextSection();
    report.Line(1, left, TextAlign::kLeft,
                std::string(texts::kMainsPower) + results.power + std::string(texts::kWatts));
    report.Line(
        2, left, TextAlign::kLeft,
        std::string(texts::kCoreSection) + results.coreSection + std::string(texts::kSquareCm));

    report.NextSection();
    report.Line(3, kPrimaryHeadingLeft, TextAlign::kCentre, texts::kPrimaryWinding);
    report.Line(
        4, left, TextAlign::kLeft,
        std::string(texts::kMainsVoltage) + entries.supply + std::string(texts::kMainsVoltageUnit));
    report.Line(
        5, left, TextAlign::kLeft,
        std::string(texts::kTurns) + results.primaryTurns + std::string(texts::kPrimaryTurnsUnit));
    report.Line(
        6, left, TextAlign::kLeft,
        std::string(texts::kPrimaryWire) + results.primaryWire + std::string(texts::kWireUnits));

    report.NextSection();
    report.Line(7, left, TextAlign::kCentre, texts::kSecondaryWindings);
    report.WindingBlocks(8, entries.rows, results.rows);
}

}  // namespace print
