#include "tests/e2e/pdf_words.h"

#include <algorithm>
#include <cmath>

#include <QProcess>
#include <QRegularExpression>

namespace {

std::optional<QString> RunPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString DecodeEntities(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

}  // namespace

std::optional<std::map<std::string, std::string>> PdfInfo(const QString& path) {
    const std::optional<QString> out = RunPoppler(QStringLiteral("pdfinfo"), {path});
    if (!out) return std::nullopt;
    std::map<std::string, std::string> fields;
    for (const QString& line : out->split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0) continue;
        fields[line.left(colon).toStdString()] = line.mid(colon + 1).trimmed().toStdString();
    }
    return fields;
}

std::optional<std::vector<PdfWord>> PdfWords(const QString& path) {
    const std::optional<QString> out =
        RunPoppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    if (!out) return std::nullopt;
    static const QRegularExpression kWord(QString::fromLatin1(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& match : kWord.globalMatch(*out)) {
        words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble(),
                         DecodeEntities(match.captured(5)).toStdString()});
    }
    return words;
}

std::vector<PdfLine> GroupIntoLines(std::vector<PdfWord> words) {
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    std::vector<PdfLine> lines;
    for (PdfWord& word : words) {
        if (lines.empty() || std::abs(word.yMin - lines.back().yMin) > 0.25 * kPointsPerMm) {
            lines.push_back({word.yMin, {}});
        }
        lines.back().words.push_back(std::move(word));
    }
    for (PdfLine& line : lines) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    }
    return lines;
}
