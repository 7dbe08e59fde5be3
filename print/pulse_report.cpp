#include "print/pulse_report.h"

#include <string>

#include "calc/page_mapping.h"
#include "print/mapped_page_texts.h"
#include "print/report_page.h"
#include "res/page_controls.h"
#include "texts/user_texts.h"

namespace print {

namespace {

constexpr int kSectionGap = 40;
// The ring's lines stand a little to the right of the others.
constexpr int kRingLeft = 150;

}  // namespace

void PrintPulseReport(platform::Canvas& canvas, const PageTexts& page,
                      ReportCursorPosition& cursor) {
    namespace texts = user_texts::print;
    using platform::TextAlign;
    ReportPage report(canvas, cursor, kSectionGap, texts::kPulseTitle);
    const int left = cursor.left;

    report.NextSection();
    report.Line(1, left, TextAlign::kCentre, texts::kCommonData);
    report.Line(2, left, TextAlign::kLeft,
                std::string(texts::kFrequency) + page.Text(res::kIdcFrequency) +
                    std::string(texts::kHertz));
    report.Line(3, left, TextAlign::kLeft,
                std::string(texts::kSaturation) + page.Text(res::kIdcSaturation) +
                    std::string(texts::kVolts));
    report.Line(4, left, TextAlign::kLeft,
                std::string(texts::kInduction) + page.Text(res::kIdcInduction) +
                    std::string(texts::kTesla));
    report.Line(5, kRingLeft, TextAlign::kLeft,
                std::string(texts::kRingOuter) + page.Text(res::kIdcOuterDiameter) +
                    std::string(texts::kRingInner) + page.Text(res::kIdcInnerDiameter) +
                    std::string(texts::kRingHeight) + page.Text(res::kIdcRingHeight) +
                    std::string(texts::kMm));
    const RingVerdict verdict = PulseReportVerdict(
        PulseEntriesOf(page), page.Text(res::kIdcOverallPower), page.Text(res::kIdcPower));
    report.Line(6, kRingLeft, TextAlign::kCentre, verdict.verdictLine);
    report.Line(7, kRingLeft, TextAlign::kLeft, verdict.comparisonLine);

    report.NextSection();
    report.Line(8, left, TextAlign::kCentre, texts::kSecondaryWindings);
    report.WindingBlocks(9, page);
}

}  // namespace print
