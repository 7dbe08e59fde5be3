// One design from options: JSON and table output, the reading of entry texts, the power
// limit and the desktop locale, all through the real rivkam-calc process.

#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "process_run.h"

namespace {

using Json = nlohmann::json;
using Row = std::pair<std::string, std::string>;  // turns, wire

const std::vector<std::string> kMainsExample = {"mains", "--supply", "220", "--winding", "12:2"};
const std::vector<std::string> kPulseExample = {
    "pulse", "--supply",  "310",  "--frequency", "50000", "--induction",
    "0.2",   "--outer",   "40",   "--inner",     "25",    "--height",
    "11",    "--winding", "12:5", "--winding",   "24:1.5"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

Json ParseOneLine(const std::string& out) {
    EXPECT_EQ(SplitLines(out).size(), 1u) << out;
    return Json::parse(out);
}

// The given rows first; every later row shows no value.
void ExpectRows(const Json& windings, const std::vector<Row>& rows) {
    ASSERT_EQ(windings.size(), 12u);
    for (std::size_t i = 0; i < windings.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const Row expected = i < rows.size() ? rows[i] : Row{"#####", "#####"};
        EXPECT_EQ(windings[i], (Json{{"turns", expected.first}, {"wire", expected.second}}));
    }
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// The UTF-8 text cut into code points: one code point, one column of the table.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80 || points.empty()) points.emplace_back();
        points.back() += c;
    }
    return points;
}

// The display column where `part` starts, or -1.
long ColumnOf(const std::string& line, const std::string& part) {
    const std::size_t at = line.find(part);
    return at == std::string::npos ? -1 : static_cast<long>(CodePoints(line.substr(0, at)).size());
}

// The line cut at the given display columns, each cell without its padding.
std::vector<std::string> CellsAt(const std::string& line, const std::vector<long>& starts) {
    const std::vector<std::string> points = CodePoints(line);
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t from = static_cast<std::size_t>(starts[i]);
        const std::size_t to =
            i + 1 < starts.size() ? static_cast<std::size_t>(starts[i + 1]) : points.size();
        std::string cell;
        for (std::size_t p = from; p < std::min(to, points.size()); ++p) cell += points[p];
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
    }
    return cells;
}

std::vector<std::string>::const_iterator LineWith(const std::vector<std::string>& lines,
                                                  const std::string& part) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
    EXPECT_NE(found, lines.end()) << "no line with " << part;
    return found;
}

struct TablePair {
    std::string caption;
    std::string value;
};

// Every caption at the left margin, every value starting in one shared column.
void ExpectPairsAligned(const std::vector<std::string>& lines,
                        const std::vector<TablePair>& pairs) {
    long valueColumn = -1;
    for (const TablePair& pair : pairs) {
        SCOPED_TRACE(pair.caption);
        const auto line = LineWith(lines, pair.caption + "  ");
        if (line == lines.end()) continue;
        const long captionColumn = ColumnOf(*line, pair.caption);
        const std::vector<std::string> points = CodePoints(*line);
        long valueStart = captionColumn + static_cast<long>(CodePoints(pair.caption).size());
        while (valueStart < static_cast<long>(points.size()) && points[valueStart] == " ") {
            ++valueStart;
        }
        if (valueColumn < 0) valueColumn = valueStart;
        EXPECT_EQ(valueStart, valueColumn) << *line;
        EXPECT_EQ(CellsAt(*line, {0, captionColumn, valueColumn}),
                  (std::vector<std::string>{"", pair.caption, pair.value}))
            << *line;
    }
}

// The windings' heading line and the twelve rows under it, each cell under its heading.
void ExpectWindingsGrid(const std::vector<std::string>& lines,
                        const std::vector<std::string>& headings,
                        const std::vector<std::vector<std::string>>& givenRows) {
    const auto heading = LineWith(lines, headings[1]);
    ASSERT_NE(heading, lines.end());
    ASSERT_GE(lines.end() - heading, 13);
    std::vector<long> starts = {0};
    for (const std::string& text : headings) starts.push_back(ColumnOf(*heading, text));
    std::vector<std::string> expected = {""};
    expected.insert(expected.end(), headings.begin(), headings.end());
    EXPECT_EQ(CellsAt(*heading, starts), expected);
    for (std::size_t row = 1; row <= 12; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        expected = {"", std::to_string(row), "", "", "#####", "#####"};
        if (row <= givenRows.size()) {
            std::copy(givenRows[row - 1].begin(), givenRows[row - 1].end(), expected.begin() + 2);
        }
        EXPECT_EQ(CellsAt(heading[static_cast<long>(row)], starts), expected);
    }
}

TEST(SingleDesignJson, MainsExampleShowsThePageTexts) {
    const ProcessResult run = RunCalcBinary(With(kMainsExample, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Json result = ParseOneLine(run.out);
    EXPECT_EQ(Keys(result), (std::vector<std::string>{"core", "overLimit", "page", "power",
                                                      "primary", "windings"}));
    EXPECT_EQ(result["page"], "mains");
    EXPECT_EQ(result["power"], "28.2");
    EXPECT_EQ(result["core"], "6.11");
    EXPECT_EQ(result["primary"], (Json{{"turns", "1800"}, {"wire", "0.29/0.06"}}));
    EXPECT_EQ(result["overLimit"], false);
    ExpectRows(result["windings"], {{"98", "1.13/1.01"}});
}

TEST(SingleDesignJson, PulseExampleShowsThePageTexts) {
    const ProcessResult run = RunCalcBinary(With(kPulseExample, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Json result = ParseOneLine(run.out);
    EXPECT_EQ(Keys(result),
              (std::vector<std::string>{"overLimit", "overallPower", "page", "primary",
                                        "ringTooSmall", "usedPower", "windings"}));
    EXPECT_EQ(result["page"], "pulse");
    EXPECT_EQ(result["usedPower"], "124.8");
    EXPECT_EQ(result["overallPower"], "270.0");
    EXPECT_EQ(result["primary"], (Json{{"turns", "47"}, {"wire", "0.54/0.23"}}));
    EXPECT_EQ(result["ringTooSmall"], false);
    EXPECT_EQ(result["overLimit"], false);
    ExpectRows(result["windings"], {{"3", "1.34/1.41"}, {"7", "0.73/0.42"}});
}

// Entry texts are taken as typed and read as the page reads them: a leading number counts.
TEST(SingleDesignJson, EntryTextsAreReadAsThePageReadsThem) {
    const ProcessResult example = RunCalcBinary(With(kMainsExample, {"--json"}));
    ASSERT_EQ(example.status, 0);
    const std::vector<std::vector<std::string>> sameDesigns = {
        {"mains", "--winding", "12:2"},  // the supply keeps the page's starting 220
        {"mains", "--supply", " 220 V", "--winding", "12.9:2,5"},
        {"mains", "--supply", "+220", "--winding", "12:2:7"},  // split at the first ':'
        {"mains", "--winding", "12:0.2e1", "--winding", ":"},  // an empty second row
    };
    for (const auto& args : sameDesigns) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ProcessResult run = RunCalcBinary(With(args, {"--json"}));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, example.out);
    }
}

// Twelve windings fill every row, in the order given.
TEST(SingleDesignJson, TwelveWindingsFillEveryRow) {
    std::vector<std::string> args = {"mains"};
    for (int row = 1; row <= 12; ++row) {
        args.insert(args.end(), {"--winding", std::to_string(row) + ":1"});
    }
    const ProcessResult run = RunCalcBinary(With(args, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json windings = ParseOneLine(run.out)["windings"];
    ASSERT_EQ(windings.size(), 12u);
    for (std::size_t i = 1; i < windings.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_NE(windings[i]["wire"], "#####");
        // More volts, more turns: the rows keep their order.
        EXPECT_GT(std::stoi(windings[i]["turns"].get<std::string>()),
                  std::stoi(windings[i - 1]["turns"].get<std::string>()));
    }
}

TEST(SingleDesignTable, MainsShowsThePageCaptionsWithAlignedValues) {
    const ProcessResult run = RunCalcBinary(kMainsExample);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Расчет сетевого трансформатора");
    ExpectPairsAligned(lines, {{"Напряжение сети, В", "220"},
                               {"Потребляемая мощность, Вт", "28.2"},
                               {"Сечение сердечника, кв см", "6.11"},
                               {"Количество витков, шт", "1800"},
                               {"Диаметр/ сечение мм/кв.мм", "0.29/0.06"}});
    ExpectWindingsGrid(lines,
                       {"№", "Напряжение, В", "Сила тока, А", "Диаметр/ сечение мм/кв.мм",
                        "Количество витков, шт"},
                       {{"12", "2", "1.13/1.01", "98"}});
}

TEST(SingleDesignTable, PulseShowsThePageCaptionsWithAlignedValues) {
    const ProcessResult run = RunCalcBinary(kPulseExample);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Расчет импульсного трансформатора");
    ExpectPairsAligned(lines, {{"Напряжение питания, В", "310"},
                               {"Частота напряжения питания, Гц", "50000"},
                               {"Напряжение насыщения КЭ, В", "1.6"},
                               {"Внешний диаметр, мм", "40"},
                               {"Внутренний диаметр, мм", "25"},
                               {"Высота, мм", "11"},
                               {"Максимальное значение индукции, T", "0.2"},
                               {"Габаритная мощность, Вт", "270.0"},
                               {"Используемая мощность, Вт", "124.8"},
                               {"Количество витков", "47"},
                               {"Диаметр/ сечение мм/кв.мм", "0.54/0.23"}});
    ExpectWindingsGrid(
        lines,
        {"№", "Напряжение, В", "Сила тока,  A", "Диаметр/ сечение мм/кв.мм", "Количество витков"},
        {{"12", "5", "1.34/1.41", "3"}, {"24", "1.5", "0.73/0.42", "7"}});
}

TEST(SingleDesignTable, RingWarningShowsOnlyWhenTheRingIsTooSmall) {
    struct Case {
        std::string name;
        std::vector<std::string> windings;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"used power below the ring's", {"--winding", "12:5"}, false},
        {"used power 390.0 above the ring's 270.0", {"--winding", "100:3"}, true},
    };
    std::vector<std::string> ring(kPulseExample.begin(), kPulseExample.end() - 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult table = RunCalcBinary(With(ring, c.windings));
        const ProcessResult json = RunCalcBinary(With(With(ring, c.windings), {"--json"}));
        ASSERT_EQ(table.status, 0) << table.err;
        EXPECT_EQ(table.out.find("кольцо мало") != std::string::npos, c.warned) << table.out;
        EXPECT_EQ(Json::parse(json.out)["ringTooSmall"], c.warned);
    }
}

// Over the page's limit the results still come out; the page's message goes to stderr.
TEST(SingleDesign, OverLimitPrintsResultsWarnsAndExitsThree) {
    struct Case {
        std::vector<std::string> args;
        std::string shownPower;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"mains", "--winding", "1000:11"}, "12941.2", "Расчет ведется до мощности 10 кВт\n"},
        {{"pulse", "--winding", "100:4.7"}, "611.0", "Расчет ведется до мощности 500 Вт\n"},
        // A power beyond any float shows no value, and is over the limit all the same.
        {{"mains", "--winding", "100:1e40"}, "#####", "Расчет ведется до мощности 10 кВт\n"},
        {{"pulse", "--winding", "100:1e40"}, "#####", "Расчет ведется до мощности 500 Вт\n"},
    };
    for (const Case& c : cases) {
        for (const bool json : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(c.args) + (json ? " --json" : ""));
            const ProcessResult run = RunCalcBinary(json ? With(c.args, {"--json"}) : c.args);
            EXPECT_EQ(run.status, 3);
            EXPECT_EQ(run.err, c.message);
            if (json) {
                const Json result = ParseOneLine(run.out);
                EXPECT_EQ(result["overLimit"], true);
                EXPECT_EQ(result.contains("power") ? result["power"] : result["usedPower"],
                          c.shownPower);
            } else {
                EXPECT_NE(run.out.find("  " + c.shownPower + "\n"), std::string::npos) << run.out;
            }
        }
    }
}

// A desktop locale with a decimal comma changes nothing in what is read or shown.
TEST(SingleDesign, RussianDesktopLocaleKeepsThePoint) {
    const locale_t ru = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", locale_t{});
    ASSERT_NE(ru, locale_t{}) << "ru_RU.UTF-8 is missing; scripts/setup generates it";
    freelocale(ru);
    const std::vector<std::string> args = With(kPulseExample, {"--json"});
    const ProcessResult classic = RunCalcBinary(args);
    const ProcessResult russian = RunCalcBinary(args, {}, "ru_RU.UTF-8");
    ASSERT_EQ(russian.status, 0) << russian.err;
    EXPECT_EQ(russian.err, "");
    EXPECT_EQ(russian.out, classic.out);
    EXPECT_EQ(Json::parse(russian.out)["usedPower"], "124.8");
}

}  // namespace
