#pragma once
// Plain text laid out in columns by display width: one code point, one column.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// Code points in UTF-8 text; a stray continuation byte counts for nothing.
std::size_t DisplayWidth(std::string_view text);

// Headings stand on their own lines; every caption-value pair starts its value in one column
// shared by the whole table; a grid gets columns as wide as their widest cell. Every cell
// stays on one line: control characters in it show as '?'.
class TextTable {
public:
    void AddHeading(std::string_view text);
    void AddLine(std::string_view text);  // indented like the pairs
    void AddPair(std::string_view caption, std::string_view value);
    void AddBlank();
    void AddGrid(std::vector<std::vector<std::string>> rows);

    void Write(std::ostream& out) const;

private:
    struct Heading {
        std::string text;
    };
    struct Line {
        std::string text;
    };
    struct Pair {
        std::string caption;
        std::string value;
    };
    struct Blank {};
    struct Grid {
        std::vector<std::vector<std::string>> rows;
    };
    using Block = std::variant<Heading, Line, Pair, Blank, Grid>;

    std::vector<Block> m_blocks;
};

}  // namespace cli
