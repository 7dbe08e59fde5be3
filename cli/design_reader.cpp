#include "cli/design_reader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Thrown and caught within this file only: the first fault ends the reading of a line.
struct Fault {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason) {
    throw Fault{std::move(reason)};
}

// A key as JSON writes it, so that quotes and control characters in it stay readable.
std::string Quoted(std::string_view key) {
    return Json(std::string(key)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& TextValue(const Json& value, const std::string& where) {
    if (!value.is_string()) Fail(where + " must be a string");
    return value.get_ref<const std::string&>();
}

template <class Entries>
struct TextKey {
    std::string_view key;
    std::string Entries::*member;
};

constexpr std::array<TextKey<MainsEntryTexts>, 1> kMainsKeys = {{
    {"supply", &MainsEntryTexts::supply},
}};

constexpr std::array<TextKey<PulseEntryTexts>, 7> kPulseKeys = {{
    {"supply", &PulseEntryTexts::supply},
    {"saturation", &PulseEntryTexts::saturation},
    {"frequency", &PulseEntryTexts::frequency},
    {"induction", &PulseEntryTexts::induction},
    {"outer", &PulseEntryTexts::outer},
    {"inner", &PulseEntryTexts::inner},
    {"height", &PulseEntryTexts::height},
}};

std::array<RowEntryTexts, kWindingRows> ReadWindings(const Json& value) {
    if (!value.is_array()) Fail("\"windings\" must be an array");
    if (value.size() > static_cast<std::size_t>(kWindingRows)) {
        Fail("\"windings\" holds " + std::to_string(value.size()) + " rows, at most " +
             std::to_string(kWindingRows));
    }
    std::array<RowEntryTexts, kWindingRows> rows{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& row = value[i];
        const std::string where = "\"windings\" row " + std::to_string(i + 1);
        if (!row.is_object()) Fail(where + " must be an object");
        for (const auto& [key, text] : row.items()) {
            if (key == "voltage") {
                rows[i].voltage = TextValue(text, where + " \"voltage\"");
            } else if (key == "current") {
                rows[i].current = TextValue(text, where + " \"current\"");
            } else {
                Fail("unknown key " + Quoted(key) + " in " + where);
            }
        }
    }
    return rows;
}

template <class Entries, std::size_t N>
Entries ReadEntries(const Json& object, const std::array<TextKey<Entries>, N>& keys,
                    std::string_view page) {
    Entries entries;
    for (const auto& [key, value] : object.items()) {
        if (key == "page") continue;
        if (key == "windings") {
            entries.rows = ReadWindings(value);
            continue;
        }
        const auto known = std::find_if(keys.begin(), keys.end(),
                                        [&key](const TextKey<Entries>& k) { return k.key == key; });
        if (known == keys.end()) {
            Fail("unknown key " + Quoted(key) + " for page " + Quoted(page));
        }
        entries.*(known->member) = TextValue(value, Quoted(key));
    }
    return entries;
}

Design ReadDesign(const Json& json) {
    if (!json.is_object()) Fail("a design must be a JSON object");
    const auto page = json.find("page");
    if (page == json.end()) Fail("\"page\" is missing");
    if (page->is_string()) {
        const std::string& name = page->get_ref<const std::string&>();
        if (name == kMainsPageName) return ReadEntries(json, kMainsKeys, kMainsPageName);
        if (name == kPulsePageName) return ReadEntries(json, kPulseKeys, kPulsePageName);
    }
    Fail("\"page\" must be \"mains\" or \"pulse\"");
}

// nlohmann's message without its own prefix and line number: a batch line is one line.
std::string ParseFailure(const Json::parse_error& error) {
    const std::string what = error.what();
    const std::size_t column = what.find("column ");
    return "invalid JSON at " + (column == std::string::npos ? what : what.substr(column));
}

}  // namespace

std::variant<Design, BadLine> ReadDesignLine(std::string_view line) {
    if (line.empty()) return BadLine{"empty line"};
    Json json;
    try {
        json = Json::parse(line.begin(), line.end());
    } catch (const Json::parse_error& error) {
        return BadLine{ParseFailure(error)};
    }
    try {
        return ReadDesign(json);
    } catch (const Fault& fault) {
        return BadLine{fault.reason};
    }
}
