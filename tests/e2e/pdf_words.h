#pragma once
// A PDF read back with poppler's tools: its document information (pdfinfo) and its
// words with their boxes (pdftotext -bbox), gathered into lines.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>

struct PdfWord {
    double xMin = 0;
    double yMin = 0;  // from the top of the page, in points
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

struct PdfLine {
    double yMin = 0;
    std::vector<PdfWord> words;  // left to right
};

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// pdfinfo's fields by name ("Title", "Pages", "Page size", ...); nothing when it fails.
std::optional<std::map<std::string, std::string>> PdfInfo(const QString& path);

// Every word of the first page; nothing when pdftotext fails.
std::optional<std::vector<PdfWord>> PdfWords(const QString& path);

// Words whose tops lie within a quarter of a millimetre form one line; lines top down.
std::vector<PdfLine> GroupIntoLines(std::vector<PdfWord> words);
