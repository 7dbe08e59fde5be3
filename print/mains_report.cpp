#include "print/mains_report.h"

#include <string>

#include "print/report_page.h"
#include "res/page_controls.h"
#include "texts/user_texts.h"

namespace print {

namespace {

constexpr int kSectionGap = 60;
// This heading is centred from 10, not from the left edge.
constexpr int kPrimaryHeadingLeft = 10;

}  // namespace

void PrintMainsReport(platform::Canvas& canvas, const PageTexts& page,
                      ReportCursorPosition& cursor) {
    namespace texts = user_texts::print;
    using platform::TextAlign;
    ReportPage report(canvas, cursor, kSectionGap, texts::kMainsTitle);
    const int left = cursor.left;

    report.NextSection();
    report.Line(
        1, left, TextAlign::kLeft,
        std::string(texts::kMainsPower) + page.Text(res::kIdcPower) + std::string(texts::kWatts));
    report.Line(2, left, TextAlign::kLeft,
                std::string(texts::kCoreSection) + page.Text(res::kIdcCoreSection) +
                    std::string(texts::kSquareCm));

    report.NextSection();
    report.Line(3, kPrimaryHeadingLeft, TextAlign::kCentre, texts::kPrimaryWinding);
    report.Line(4, left, TextAlign::kLeft,
                std::string(texts::kMainsVoltage) + page.Text(res::kIdcSupply) +
                    std::string(texts::kMainsVoltageUnit));
    report.Line(5, left, TextAlign::kLeft,
                std::string(texts::kTurns) + page.Text(res::kIdcPrimaryTurns) +
                    std::string(texts::kPrimaryTurnsUnit));
    report.Line(6, left, TextAlign::kLeft,
                std::string(texts::kPrimaryWire) + page.Text(res::kIdcPrimaryWire) +
                    std::string(texts::kWireUnits));

    report.NextSection();
    report.Line(7, left, TextAlign::kCentre, texts::kSecondaryWindings);
    report.WindingBlocks(8, page);
}

}  // namespace print
