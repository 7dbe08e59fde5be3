#include "print/pulse_report.h"

#include <string>

#include "calc/page_mapping.h"
#include "print/report_page.h"
#include "texts/user_texts.h"

namespace print {

namespace {

constexpr int kSectionGap = 40;
// The ring's lines stand a little to the right of the others.
constexpr int kRingLeft = 150;

}  // namespace

void PrintPulseReport(Canvas& canvas, const calc::PulseEntryTexts& entries,
                      const calc::PulsePageTexts& results, ReportCursorPosition& cursor) {
    namespace texts = user_texts::print;
    ReportPage report(canvas, cursor, kSectionGap, texts::kPulseTitle);
    const int left = cursor.left;

    report.NextSection();
    report.Line(1, left, TextAlign::kCentre, texts::kCommonData);
    report.Line(2, left, TextAlign::kLeft,
                std::string(texts::kFrequency) + entries.frequency + std::string(texts::kHertz));
    report.Line(3, left, TextAlign::kLeft,
                std::string(texts::kSaturation) + entries.saturation + std::string(texts::kVolts));
    report.Line(4, left, TextAlign::kLeft,
                std::string(texts::kInduction) + entries.induction + std::string(texts::kTesla));
    report.Line(5, kRingLeft, TextAlign::kLeft,
                std::string(texts::kRingOuter) + entries.outer + std::string(texts::kRingInner) +
                    entries.inner + std::string(texts::kRingHeight) + entries.height +
                    std::string(texts::kMm));
    const calc::RingVerdict verdict =
        calc::PulseReportVerdict(entries, results.overallPower, results.usedPower);
    report.Line(6, kRingLeft, TextAlign::kCentre, verdict.verdictLine);
    report.Line(7, kRingLeft, TextAlign::kLeft, verdict.comparisonLine);

    report.NextSection();
    report.Line(8, left, TextAlign::kCentre, texts::kSecondaryWindings);
    report.WindingBlocks(9, entries.rows, results.rows);
}

}  // namespace print
