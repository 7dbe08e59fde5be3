// rivkam-calc --batch: one JSON answer for every input line, in order, whatever the line holds.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "process_run.h"

namespace {

using Json = nlohmann::json;

const std::string kMainsLine =
    R"({"page":"mains","supply":"220","windings":[{"voltage":"12","current":"2"}]})";
const std::string kPulseLine =
    R"({"page":"pulse","supply":"310","saturation":"1.6","frequency":"50000","induction":"0.2",)"
    R"("outer":"40","inner":"25","height":"11",)"
    R"("windings":[{"voltage":"12","current":"5"},{"voltage":"24","current":"1.5"}]})";
const std::string kOverLimitLine =
    R"({"page":"mains","windings":[{"voltage":"1000","current":"11"}]})";
const std::string kInfiniteLine =
    R"({"page":"pulse","windings":[{"voltage":"100","current":"1e40"}]})";

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Batch, AnswersEveryLineInOrderAndExitsTwoAfterABadLine) {
    const ProcessResult run =
        RunCalcBinary({"--batch"}, JoinLines({kMainsLine, "not json", kOverLimitLine, kPulseLine,
                                              R"({"page":"pulse","colour":"red"})", kMainsLine}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");  // the over-limit flag is the answer; stderr stays quiet
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    std::vector<Json> answers;
    for (const std::string& line : lines) answers.push_back(Json::parse(line));
    EXPECT_EQ(answers[0]["power"], "28.2");
    EXPECT_TRUE(answers[1]["error"].get<std::string>().starts_with("line 2: invalid JSON"));
    EXPECT_EQ(answers[2]["power"], "12941.2");
    EXPECT_EQ(answers[2]["overLimit"], true);
    EXPECT_EQ(answers[3]["usedPower"], "124.8");
    EXPECT_EQ(answers[4], (Json{{"error", R"(line 5: unknown key "colour" for page "pulse")"}}));
    EXPECT_EQ(answers[5], answers[0]);
}

TEST(Batch, GoodLinesExitZeroEvenOverTheLimit) {
    // The last line has no '\n' and is answered all the same.
    const ProcessResult run =
        RunCalcBinary({"--batch"}, kOverLimitLine + "\n" + kInfiniteLine + "\n" + kMainsLine);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Json::parse(lines[0])["overLimit"], true);
    EXPECT_EQ(Json::parse(lines[1])["usedPower"], "#####");
    EXPECT_EQ(Json::parse(lines[1])["overLimit"], true);
    EXPECT_EQ(Json::parse(lines[2])["overLimit"], false);

    const ProcessResult empty = RunCalcBinary({"--batch"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// Each answer comes out as soon as its line is read: a program can hold a conversation.
TEST(Batch, AnswersEachLineWhileTheInputIsStillOpen) {
    CalcCoprocess batch({"--batch"});
    const std::vector<std::pair<std::string, std::string>> exchanges = {
        {kMainsLine, R"("power":"28.2")"},
        {"{}", R"({"error":"line 2: )"},
    };
    for (const auto& [line, answered] : exchanges) {
        SCOPED_TRACE(line);
        batch.WriteLine(line);
        const std::optional<std::string> answer = batch.ReadLine(10000);
        ASSERT_TRUE(answer.has_value()) << "no answer while the input is open";
        EXPECT_NE(answer->find(answered), std::string::npos) << *answer;
    }
    EXPECT_EQ(batch.Finish(), 2);
}

// A batch line and the same design given as options give the same answer, and a key left
// out holds the page's starting text ("220", "1.6", else empty).
TEST(Batch, AgreesWithOptionsAndKeepsStartingTexts) {
    struct Case {
        std::string line;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {kMainsLine, {"mains", "--supply", "220", "--winding", "12:2"}},
        {R"({"page":"mains","windings":[{"voltage":"12","current":"2"}]})",
         {"mains", "--winding", "12:2"}},
        {kPulseLine,
         {"pulse", "--supply", "310", "--frequency", "50000", "--induction", "0.2", "--outer", "40",
          "--inner", "25", "--height", "11", "--winding", "12:5", "--winding", "24:1.5"}},
        {R"({"page":"pulse","supply":"310","frequency":"50000","induction":"0.2","outer":"40",)"
         R"("inner":"25","height":"11","windings":[{"current":"5"},{"voltage":"24"}]})",
         {"pulse", "--supply", "310", "--frequency", "50000", "--induction", "0.2", "--outer", "40",
          "--inner", "25", "--height", "11", "--winding", ":5", "--winding", "24:"}},
        {R"({"page":"pulse"})", {"pulse", "--saturation", "1.6"}},
        {R"({"page":"mains","supply":" 220 V","windings":[{"voltage":"12.9","current":"2,5"}]})",
         {"mains", "--winding", "12:2"}},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    const ProcessResult batch = RunCalcBinary({"--batch"}, JoinLines(lines));
    ASSERT_EQ(batch.status, 0) << batch.out;
    const std::vector<std::string> answers = SplitLines(batch.out);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        std::vector<std::string> args = cases[i].args;
        args.push_back("--json");
        const ProcessResult single = RunCalcBinary(args);
        EXPECT_EQ(answers[i] + "\n", single.out);
    }
}

// Each bad line names its line number and the key at fault; the other lines still go on.
TEST(Batch, BadLinesNameTheLineAndTheKey) {
    struct Case {
        std::string line;
        std::string named;  // a part the message must hold
    };
    const std::vector<Case> cases = {
        {"", "empty line"},
        {"{\"page\":\"mains\",", "invalid JSON"},
        {R"({"page":"mains"} {"page":"mains"})", "invalid JSON"},
        {R"({"page":"mains","supply":1e400})", "invalid JSON: number overflow"},
        {R"(["page","mains"])", "object"},
        {R"("mains")", "object"},
        {R"({"supply":"220"})", R"("page" is missing)"},
        {R"({"page":"toroid"})", R"("page")"},
        {R"({"page":["mains"]})", R"("page")"},
        {R"({"page":"mains","frequency":"50"})", R"(unknown key "frequency")"},
        {R"({"page":"pulse","supply":310})", R"("supply" must be a string)"},
        {R"({"page":"pulse","height":null})", R"("height" must be a string)"},
        {R"({"page":"mains","windings":{"voltage":"12"}})", R"("windings" must be an array)"},
        {R"({"page":"mains","windings":[{},{},{},{},{},{},{},{},{},{},{},{},{}]})",
         R"("windings" holds 13 rows)"},
        {R"({"page":"mains","windings":[{},"12:2"]})", R"("windings" row 2 must be an object)"},
        {R"({"page":"mains","windings":[{"voltage":"12","amps":"2"}]})",
         R"(unknown key "amps" in "windings" row 1)"},
        {R"({"page":"pulse","windings":[{"current":2}]})", R"("windings" row 1 "current")"},
        {R"({"page":"mains","page":"pulse"})", R"(key "page" given twice)"},
        {R"({"page":"mains","windings":[{"current":"1","current":"2"}]})",
         R"(key "current" given twice)"},
        // Within the length of a line, deep enough to have crashed the message.
        {R"({"page":)" + std::string(30000, '[') + std::string(30000, ']') + "}",
         "nested deeper than 16 levels"},
        {std::string(200 * 1024, '['), "longer than 65536 bytes"},
        // Bytes that are not UTF-8 come back replaced, and the answer is still JSON.
        {"{\"page\":\"mains\",\"\xff\xfe\":\"1\"}", "invalid JSON"},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(c.line);
    lines.push_back(kMainsLine);
    const ProcessResult run = RunCalcBinary({"--batch"}, JoinLines(lines));
    EXPECT_EQ(run.status, 2);
    const std::vector<std::string> answers = SplitLines(run.out);
    ASSERT_EQ(answers.size(), lines.size()) << run.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        const Json answer = Json::parse(answers[i], nullptr, false);
        ASSERT_FALSE(answer.is_discarded()) << answers[i];
        ASSERT_EQ(answer.size(), 1u);
        const std::string error = answer.value("error", "");
        EXPECT_TRUE(error.starts_with("line " + std::to_string(i + 1) + ": ")) << error;
        EXPECT_NE(error.find(cases[i].named), std::string::npos) << error;
    }
    EXPECT_EQ(Json::parse(answers.back())["power"], "28.2");
}

}  // namespace
