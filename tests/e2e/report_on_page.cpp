#include "tests/e2e/report_on_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "tests/e2e/pdf_words.h"

namespace {

constexpr double kToleranceMm = 0.5;

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The texts that share one slot, left to right.
struct Slot {
    int top = 0;
    std::vector<DrawnLine> texts;
};

std::vector<Slot> SlotsOf(std::vector<DrawnLine> report) {
    std::stable_sort(report.begin(), report.end(), [](const DrawnLine& a, const DrawnLine& b) {
        return a.rect.top != b.rect.top ? a.rect.top > b.rect.top : a.rect.left < b.rect.left;
    });
    std::vector<Slot> slotsOnPage;
    for (DrawnLine& line : report) {
        if (slotsOnPage.empty() || slotsOnPage.back().top != line.rect.top)
            slotsOnPage.push_back({line.rect.top, {}});
        slotsOnPage.back().texts.push_back(std::move(line));
    }
    return slotsOnPage;
}

QString LettersOf(const std::string& text) {
    QString letters;
    for (const QChar c : QString::fromStdString(text)) {
        if (c.isLetter()) letters += c;
    }
    return letters;
}

}  // namespace

// Positions are measured from the title's top and the header line's left end.
void ExpectReportOnPage(const QString& pdf, const std::vector<DrawnLine>& report) {
    SCOPED_TRACE(pdf.toStdString());
    const std::optional<std::vector<PdfWord>> words = PdfWords(pdf);
    ASSERT_TRUE(words.has_value());
    const std::vector<PdfLine> lines = GroupIntoLines(*words);
    const std::vector<Slot> slotsOnPage = SlotsOf(report);
    ASSERT_EQ(lines.size(), slotsOnPage.size());
    ASSERT_GE(lines.size(), 2u);
    const double titleY = lines[1].yMin;
    const int titleTop = slotsOnPage[1].top;
    const double leftX = lines[0].words.front().xMin;
    const int leftEdge = slotsOnPage[0].texts.front().rect.left;

    for (std::size_t i = 0; i < slotsOnPage.size(); ++i) {
        const PdfLine& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + slotsOnPage[i].texts.front().text);
        std::vector<std::string> expectedWords;
        std::vector<std::size_t> firstWord;  // of each text
        for (const DrawnLine& text : slotsOnPage[i].texts) {
            firstWord.push_back(expectedWords.size());
            for (std::string& word : SplitWords(text.text)) expectedWords.push_back(word);
        }
        std::vector<std::string> printedWords;
        for (const PdfWord& word : line.words) printedWords.push_back(word.text);
        ASSERT_EQ(printedWords, expectedWords);

        EXPECT_NEAR((line.yMin - titleY) / kPointsPerMm, (titleTop - slotsOnPage[i].top) / 10.0,
                    kToleranceMm);
        for (std::size_t t = 0; t < slotsOnPage[i].texts.size(); ++t) {
            const DrawnLine& text = slotsOnPage[i].texts[t];
            const std::size_t last =
                t + 1 < firstWord.size() ? firstWord[t + 1] - 1 : line.words.size() - 1;
            const PdfWord& start = line.words[firstWord[t]];
            const double startMm = (start.xMin - leftX) / kPointsPerMm;
            if (text.align == print::TextAlign::kLeft) {
                EXPECT_NEAR(startMm, (text.rect.left - leftEdge) / 10.0, kToleranceMm);
            } else {
                const double endMm = (line.words[last].xMax - leftX) / kPointsPerMm;
                EXPECT_NEAR((startMm + endMm) / 2,
                            ((text.rect.left + text.rect.right) / 2.0 - leftEdge) / 10.0,
                            kToleranceMm);
            }
        }
    }
}

void ExpectLettersOnPage(const QString& pdf, const std::vector<DrawnLine>& report) {
    SCOPED_TRACE(pdf.toStdString());
    const std::optional<std::vector<PdfWord>> words = PdfWords(pdf);
    ASSERT_TRUE(words.has_value());
    std::vector<PdfWord> withLetters;
    for (const PdfWord& word : *words) {
        if (!LettersOf(word.text).isEmpty()) withLetters.push_back(word);
    }
    const std::vector<PdfLine> lines = GroupIntoLines(withLetters);
    const std::vector<Slot> slotsOnPage = SlotsOf(report);
    ASSERT_EQ(lines.size(), slotsOnPage.size());
    ASSERT_GE(lines.size(), 2u);
    const double titleY = lines[1].yMin;
    const double leftX = lines[0].words.front().xMin;
    for (std::size_t i = 0; i < slotsOnPage.size(); ++i) {
        const Slot& slot = slotsOnPage[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + slot.texts.front().text);
        std::string expected;
        for (const DrawnLine& text : slot.texts) expected += text.text;
        std::string printed;
        for (const PdfWord& word : lines[i].words) printed += word.text;
        EXPECT_EQ(LettersOf(printed), LettersOf(expected));
        EXPECT_NEAR((lines[i].yMin - titleY) / kPointsPerMm, (slotsOnPage[1].top - slot.top) / 10.0,
                    kToleranceMm);
        const DrawnLine& first = slot.texts.front();
        if (first.align == print::TextAlign::kLeft &&
            !LettersOf(SplitWords(first.text).front()).isEmpty()) {
            EXPECT_NEAR((lines[i].words.front().xMin - leftX) / kPointsPerMm,
                        (first.rect.left - slotsOnPage[0].texts.front().rect.left) / 10.0,
                        kToleranceMm);
        }
    }
}

void ExpectOnePageA4Portrait(const QString& pdf) {
    const auto info = PdfInfo(pdf);
    ASSERT_TRUE(info.has_value()) << pdf.toStdString();
    EXPECT_EQ(info->at("Pages"), "1");
    EXPECT_NE(info->at("Page size").find("(A4)"), std::string::npos) << info->at("Page size");
    EXPECT_EQ(info->at("Page rot"), "0");
}
