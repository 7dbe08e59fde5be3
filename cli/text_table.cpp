#include "cli/text_table.h"

#include <algorithm>

namespace cli {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kGap = "  ";

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return line;
}

void PadTo(std::string& line, std::size_t width) {
    const std::size_t shown = DisplayWidth(line);
    if (shown < width) line.append(width - shown, ' ');
}

void WriteLine(std::ostream& out, std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

void TextTable::AddHeading(std::string_view text) {
    m_blocks.emplace_back(Heading{OneLine(text)});
}

void TextTable::AddLine(std::string_view text) {
    m_blocks.emplace_back(Line{OneLine(text)});
}

void TextTable::AddPair(std::string_view caption, std::string_view value) {
    m_blocks.emplace_back(Pair{OneLine(caption), OneLine(value)});
}

void TextTable::AddBlank() {
    m_blocks.emplace_back(Blank{});
}

void TextTable::AddGrid(std::vector<std::vector<std::string>> rows) {
    for (auto& row : rows) {
        for (auto& cell : row) cell = OneLine(cell);
    }
    m_blocks.emplace_back(Grid{std::move(rows)});
}

void TextTable::Write(std::ostream& out) const {
    std::size_t captionWidth = 0;
    for (const Block& block : m_blocks) {
        if (const auto* pair = std::get_if<Pair>(&block)) {
            captionWidth = std::max(captionWidth, DisplayWidth(pair->caption));
        }
    }
    for (const Block& block : m_blocks) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            WriteLine(out, heading->text);
        } else if (const auto* line = std::get_if<Line>(&block)) {
            WriteLine(out, std::string(kIndent) + line->text);
        } else if (const auto* pair = std::get_if<Pair>(&block)) {
            std::string text = std::string(kIndent) + pair->caption;
            PadTo(text, kIndent.size() + captionWidth + kGap.size());
            WriteLine(out, text + pair->value);
        } else if (const auto* grid = std::get_if<Grid>(&block)) {
            std::vector<std::size_t> widths;
            for (const auto& row : grid->rows) {
                if (widths.size() < row.size()) widths.resize(row.size(), 0);
                for (std::size_t i = 0; i < row.size(); ++i) {
                    widths[i] = std::max(widths[i], DisplayWidth(row[i]));
                }
            }
            for (const auto& row : grid->rows) {
                std::string text(kIndent);
                for (std::size_t i = 0; i < row.size(); ++i) {
                    std::string cell = row[i];
                    PadTo(cell, widths[i]);
                    text += cell;
                    text += kGap;
                }
                WriteLine(out, std::move(text));
            }
        } else {
            out << '\n';
        }
    }
}

}  // namespace cli
