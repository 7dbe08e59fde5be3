// The two reports line by line: order, rectangle, alignment, font and text, the winding
// blocks, the ring verdict, and what a fresh or empty page prints.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/page_mapping.h"
#include "print/mains_report.h"
#include "print/pulse_report.h"
#include "tests/print/recording_canvas.h"
#include "tests/worked_examples.h"

namespace {

using print::CanvasFont;
using print::TextAlign;

const CanvasFont kHeader{"Arial", 180};
const CanvasFont kBody{"Times New Roman", 300};
constexpr TextAlign kLeft = TextAlign::kLeft;
constexpr TextAlign kCentre = TextAlign::kCentre;

// A body line in the slot whose top is `top`.
DrawnLine Body(int left, int top, TextAlign align, std::string text) {
    return {kBody, {left, top, 2090, top - 45}, align, std::move(text)};
}

const DrawnLine kHeaderLine{
    kHeader, {100, -20, 2090, -95}, kLeft, "Программа для расчета трансформаторов Vemsor"};

struct Printed {
    RecordingCanvas canvas;
    ReportCursorPosition cursor;
};

Printed PrintMains(const calc::MainsEntryTexts& entries, const calc::MainsPageTexts& results) {
    Printed printed;
    print::PrintMainsReport(printed.canvas, entries, results, printed.cursor);
    return printed;
}

Printed PrintPulse(const calc::PulseEntryTexts& entries, const calc::PulsePageTexts& results) {
    Printed printed;
    print::PrintPulseReport(printed.canvas, entries, results, printed.cursor);
    return printed;
}

// The report takes the header font, then the body font, and gives the context its own
// font back at the end.
void ExpectFontsSelectedAndRestored(const RecordingCanvas& canvas) {
    ASSERT_GE(canvas.calls.size(), 4u);
    EXPECT_TRUE(canvas.calls[0].selectsFont);
    EXPECT_EQ(canvas.calls[0].selected, kHeader);
    EXPECT_FALSE(canvas.calls[1].selectsFont);
    EXPECT_TRUE(canvas.calls[2].selectsFont);
    EXPECT_EQ(canvas.calls[2].selected, kBody);
    EXPECT_TRUE(canvas.calls.back().selectsFont);
    EXPECT_EQ(canvas.Current(), RecordingCanvas::kStockFont);
    for (std::size_t i = 3; i + 1 < canvas.calls.size(); ++i) {
        EXPECT_FALSE(canvas.calls[i].selectsFont) << i;
    }
}

TEST(MainsReport, FirstWorkedExamplePrintsEveryLineInPlace) {
    const calc::MainsEntryTexts entries = worked_examples::Mains();
    const Printed printed = PrintMains(entries, calc::ComputeMainsPage(entries));

    const std::vector<DrawnLine> expected = {
        kHeaderLine,
        Body(100, -50, kCentre, "Расчет трансформатора питания сети ~50Гц"),
        Body(100, -155, kLeft, "Потребляемая мощность - 28.2 Вт"),
        Body(100, -200, kLeft, "Сечение сердечника не менее - 6.11 кв.см"),
        Body(10, -305, kCentre, "Первичная обмотка"),
        Body(100, -350, kLeft, "Напряжение сети - 220В"),
        Body(100, -395, kLeft, "Количество витков - 1800 витков"),
        Body(100, -440, kLeft, "Диаметр провода/сечение - 0.29/0.06 мм/кв.мм"),
        Body(100, -545, kCentre, "Вторичные обмотки"),
        Body(100, -590, kLeft, "Обмотка №1"),
        Body(200, -635, kLeft, "Напряжение на обмотке - 12 В"),
        Body(800, -635, kLeft, "Сила тока в обмотке - 2 А"),
        Body(200, -680, kLeft, "Количество витков - 98"),
        Body(200, -725, kLeft, "Диаметр/сечение провода - 1.13/1.01 мм/кв.мм"),
    };
    EXPECT_EQ(printed.canvas.Lines(), expected);
    ExpectFontsSelectedAndRestored(printed.canvas);
    EXPECT_EQ(printed.cursor.left, 100);
    EXPECT_EQ(printed.cursor.right, 2090);
    EXPECT_EQ(printed.cursor.baseLine, -230);
}

TEST(PulseReport, FirstWorkedExamplePrintsEveryLineInPlaceAndNoPrimary) {
    const calc::PulseEntryTexts entries = worked_examples::Pulse();
    const Printed printed = PrintPulse(entries, calc::ComputePulsePage(entries));

    const std::vector<DrawnLine> expected = {
        kHeaderLine,
        Body(100, -50, kCentre, "РАСЧЕТ ИМПУЛЬСНОГО ТРАНСФОРМАТОРА ПИТАНИЯ"),
        Body(100, -135, kCentre, "Общие данные"),
        Body(100, -180, kLeft, "Частота напряжения питания - 50000 Гц"),
        Body(100, -225, kLeft, "Напряжение насыщения коллектор-эмиттер транзисторов - 1.6 В"),
        Body(100, -270, kLeft,
             "Магнитопровод(ферритовое кольцо) максимальное значение индукции - 0.2 T"),
        Body(150, -315, kLeft,
             "Размеры кольца - внешний диаметр 40 мм, внутренний диаметр 25 мм, высота 11 мм"),
        Body(150, -360, kCentre, "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!"),
        Body(150, -405, kLeft,
             "Габаритная мощность - 270.0 Вт >  используемой мощности - 124.8 Вт"),
        Body(100, -490, kCentre, "Вторичные обмотки"),
        Body(100, -535, kLeft, "Обмотка №1"),
        Body(200, -580, kLeft, "Напряжение на обмотке - 12 В"),
        Body(800, -580, kLeft, "Сила тока в обмотке - 5 А"),
        Body(200, -625, kLeft, "Количество витков - 3"),
        Body(200, -670, kLeft, "Диаметр/сечение провода - 1.34/1.41 мм/кв.мм"),
        Body(100, -715, kLeft, "Обмотка №2"),
        Body(200, -760, kLeft, "Напряжение на обмотке - 24 В"),
        Body(800, -760, kLeft, "Сила тока в обмотке - 1.5 А"),
        Body(200, -805, kLeft, "Количество витков - 7"),
        Body(200, -850, kLeft, "Диаметр/сечение провода - 0.73/0.42 мм/кв.мм"),
    };
    EXPECT_EQ(printed.canvas.Lines(), expected);
    ExpectFontsSelectedAndRestored(printed.canvas);
    EXPECT_EQ(printed.cursor.baseLine, -130);
}

// The results of a page as it shows before any entry: no values.
calc::RowResults RowsWithoutValues() {
    calc::RowResults rows;
    rows.fill(calc::RowResultTexts{"#####", "#####"});
    return rows;
}

calc::MainsPageTexts FreshMainsResults() {
    calc::MainsPageTexts results;
    results.power = results.coreSection = results.primaryTurns = results.primaryWire = "#####";
    results.rows = RowsWithoutValues();
    return results;
}

TEST(MainsReport, FreshPagePrintsTheFixedLinesWithNoValuesAndNoBlock) {
    const Printed printed = PrintMains(calc::MainsEntryTexts{}, FreshMainsResults());
    const std::vector<std::string> expected = {
        "Программа для расчета трансформаторов Vemsor",
        "Расчет трансформатора питания сети ~50Гц",
        "Потребляемая мощность - ##### Вт",
        "Сечение сердечника не менее - ##### кв.см",
        "Первичная обмотка",
        "Напряжение сети - 220В",
        "Количество витков - ##### витков",
        "Диаметр провода/сечение - ##### мм/кв.мм",
        "Вторичные обмотки",
    };
    EXPECT_EQ(printed.canvas.Texts(), expected);
}

TEST(PulseReport, EmptyEntriesLeaveTwoBlanksAndTheRingIsJudgedTooSmall) {
    const calc::PulseEntryTexts entries;  // a fresh page: only the saturation has a text
    const Printed printed = PrintPulse(entries, calc::ComputePulsePage(entries));
    const std::vector<std::string> texts = printed.canvas.Texts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[3], "Частота напряжения питания -  Гц");
    EXPECT_EQ(texts[5], "Магнитопровод(ферритовое кольцо) максимальное значение индукции -  T");
    EXPECT_EQ(texts[6], "Размеры кольца - внешний диаметр  мм, внутренний диаметр  мм, высота  мм");
    EXPECT_EQ(texts[7], "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!");
    EXPECT_TRUE(texts[8].find(" Вт <  используемой мощности - ##### Вт") != std::string::npos)
        << texts[8];
    EXPECT_EQ(texts[9], "Вторичные обмотки");
}

const std::string kRight = "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!";
const std::string kWrong = "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!";

// The verdict line, centred over the ring's lines, then the comparison line below it.
void ExpectRingLines(const calc::PulseEntryTexts& entries, const calc::PulsePageTexts& results,
                     const std::string& verdict, const std::string& comparison) {
    const std::vector<DrawnLine> lines = PrintPulse(entries, results).canvas.Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], Body(150, -360, kCentre, verdict));
    EXPECT_EQ(lines[8], Body(150, -405, kLeft, comparison));
}

TEST(PulseReport, VerdictComparesTheTwoPowerTextsStrictly) {
    struct Case {
        const char* name;
        std::string overall;
        std::string used;
        std::string verdict;
        std::string comparison;
    };
    const Case cases[] = {
        {"used power without value", "120.5", "#####", kRight,
         "Габаритная мощность - 120.5 Вт >  используемой мощности - ##### Вт"},
        {"equal powers", "124.8", "124.8", kWrong,
         "Габаритная мощность - 124.8 Вт <  используемой мощности - 124.8 Вт"},
        {"smaller overall power", "100.0", "124.8", kWrong,
         "Габаритная мощность - 100.0 Вт <  используемой мощности - 124.8 Вт"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc::PulseEntryTexts entries;
        entries.supply = "310";
        calc::PulsePageTexts results;
        results.overallPower = c.overall;
        results.usedPower = c.used;
        results.rows = RowsWithoutValues();
        ExpectRingLines(entries, results, c.verdict, c.comparison);
    }
}

// A power beyond any float shows "#####" but is judged as infinite: the report learns it
// from the entries, as rivkam-calc's PDF and the shown page both have them.
TEST(PulseReport, InfinitePowersAreJudgedAsInfinite) {
    const std::string huge = "1" + std::string(40, '0');
    struct Case {
        const char* name;
        std::string outer;
        std::string thirdCurrent;
        std::string verdict;
        std::string comparison;
    };
    const Case cases[] = {
        {"infinite overall power", huge, "", kRight,
         "Габаритная мощность - ##### Вт >  используемой мощности - 124.8 Вт"},
        {"infinite used power", "40", huge, kWrong,
         "Габаритная мощность - 270.0 Вт <  используемой мощности - ##### Вт"},
        {"both infinite", huge, huge, kRight,
         "Габаритная мощность - ##### Вт >  используемой мощности - ##### Вт"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc::PulseEntryTexts entries = worked_examples::Pulse();
        entries.outer = c.outer;
        entries.rows[2] = {"100", c.thirdCurrent};
        ExpectRingLines(entries, calc::ComputePulsePage(entries), c.verdict, c.comparison);
    }
}

// Rows with a value are printed as blocks numbered in print order, one under the other;
// a row whose turns show no value, or that has no results, takes no slot and no number.
TEST(Reports, WindingBlocksSkipRowsWithoutTurnsAndFollowOneAnother) {
    struct Report {
        const char* name;
        std::function<Printed(const std::array<calc::RowEntryTexts, calc::kWindingRows>&,
                              const calc::RowResults&)>
            print;
        int firstBlockTop;
    };
    const Report reports[] = {
        {"mains",
         [](const auto& entries, const auto& results) {
             calc::MainsEntryTexts mains;
             mains.rows = entries;
             calc::MainsPageTexts texts = FreshMainsResults();
             texts.rows = results;
             return PrintMains(mains, texts);
         },
         -590},
        {"pulse",
         [](const auto& entries, const auto& results) {
             calc::PulseEntryTexts pulse;
             pulse.rows = entries;
             calc::PulsePageTexts texts;
             texts.rows = results;
             return PrintPulse(pulse, texts);
         },
         -535},
    };
    struct Rows {
        const char* name;
        std::vector<int> filled;  // 0-based rows with turns
        int lastBottom[2];        // of the mains and the pulse report
    };
    const Rows rowSets[] = {
        {"rows 1 and 3", {0, 2}, {-950, -895}},
        {"all twelve rows", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {-2750, -2695}},
    };
    for (std::size_t r = 0; r < std::size(reports); ++r) {
        for (const Rows& rows : rowSets) {
            SCOPED_TRACE(std::string(reports[r].name) + ", " + rows.name);
            std::array<calc::RowEntryTexts, calc::kWindingRows> entries;
            calc::RowResults results = RowsWithoutValues();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                entries[i] = {"v" + n, "c" + n};
                if (i % 2 == 1) results[i].reset();
            }
            for (int i : rows.filled) {
                const std::string n = std::to_string(i + 1);
                results[i] = calc::RowResultTexts{"t" + n, "w" + n};
            }
            const std::vector<DrawnLine> lines = reports[r].print(entries, results).canvas.Lines();

            std::size_t first = 0;
            while (first < lines.size() && lines[first].text != "Вторичные обмотки") ++first;
            ++first;
            ASSERT_EQ(lines.size() - first, 5 * rows.filled.size());
            for (std::size_t k = 0; k < rows.filled.size(); ++k) {
                const std::string n = std::to_string(rows.filled[k] + 1);
                const int top = reports[r].firstBlockTop - 180 * static_cast<int>(k);
                const std::vector<DrawnLine> block(lines.begin() + first + 5 * k,
                                                   lines.begin() + first + 5 * (k + 1));
                const std::vector<DrawnLine> expected = {
                    Body(100, top, kLeft, "Обмотка №" + std::to_string(k + 1)),
                    Body(200, top - 45, kLeft, "Напряжение на обмотке - v" + n + " В"),
                    Body(800, top - 45, kLeft, "Сила тока в обмотке - c" + n + " А"),
                    Body(200, top - 90, kLeft, "Количество витков - t" + n),
                    Body(200, top - 135, kLeft, "Диаметр/сечение провода - w" + n + " мм/кв.мм"),
                };
                EXPECT_EQ(block, expected) << "block " << k + 1;
            }
            EXPECT_EQ(lines.back().rect.bottom, rows.lastBottom[r]);
        }
    }
}

}  // namespace
