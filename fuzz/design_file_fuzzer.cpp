// The design file reader, and the batch line reader it shares its reading with, on any bytes.
// Input: the file's bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/decimal_entry_filter_pass.h"
#include "designfile/design_file.h"
#include "designfile/design_keys.h"
#include "designfile/reason_text.h"
#include "fuzz/fuzz_support.h"

namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text as its field would hold it when typed.
void CheckFieldText(std::string_view key, std::string_view text, FieldRule rule) {
    const bool filterKeeps = RunDecimalFilterPass(text, static_cast<int>(text.size())).writes == 0;
    const bool held = rule == FieldRule::kDigits    ? AllDigits(text)
                      : rule == FieldRule::kDecimal ? filterKeeps
                                                    : filterKeeps && AllDigits(text);
    FUZZ_CHECK(held, "a file gave " + std::string(key) + " = " + Quoted(text));
}

template <class Entries, std::size_t N>
void CheckEntries(const Entries& entries, const std::array<TextKey<Entries>, N>& keys) {
    for (const TextKey<Entries>& key : keys) {
        CheckFieldText(key.key, entries.*(key.member), key.rule);
    }
    for (const RowEntryTexts& row : entries.rows) {
        for (const TextKey<RowEntryTexts>& key : kRowKeys) {
            CheckFieldText(key.key, row.*(key.member), key.rule);
        }
    }
}

void CheckName(const Design& design) {
    const std::string name = SuggestedDesignFileName(design);
    FUZZ_CHECK(name.ends_with(kDesignFileSuffix) && name.find('/') == std::string::npos &&
                   std::none_of(name.begin(), name.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
               "suggested name " + Quoted(name));
}

void CheckReadDesign(const Design& design) {
    if (const auto* mains = std::get_if<MainsEntryTexts>(&design)) {
        CheckEntries(*mains, kMainsKeys);
    } else {
        CheckEntries(std::get<PulseEntryTexts>(design), kPulseKeys);
    }
    FUZZ_CHECK(!IsOverLimit(Calculate(design).results), "a file over its page's limit was read");

    // Written and read again: the same design, and the same bytes once more.
    const std::string bytes = WriteDesignFile(design);
    const std::variant<Design, DesignFault> again = ReadDesignFile(bytes);
    FUZZ_CHECK(std::holds_alternative<Design>(again) && std::get<Design>(again) == design,
               "not read back: " + Quoted(bytes));
    FUZZ_CHECK(WriteDesignFile(std::get<Design>(again)) == bytes, "written differently");
    CheckName(design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::variant<Design, DesignFault> read = ReadDesignFile(bytes);
    if (const auto* design = std::get_if<Design>(&read)) {
        CheckReadDesign(*design);
    } else {
        const std::string& reason = std::get<DesignFault>(read).reason;
        FUZZ_CHECK(!reason.empty() && reason.find_first_of("\r\n") == std::string::npos,
                   "reason " + Quoted(reason));
    }

    // The bytes as a file's name in a message: no C0 or C1 control comes through.
    const std::string shown = ShownPath(bytes);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        const bool c1 =
            byte == 0xc2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xa0;
        FUZZ_CHECK(byte >= 0x20 && byte != 0x7f && !c1, "shown path " + Quoted(shown));
    }

    // A batch line holds no format: whatever it accepts, a file is refused for that.
    const std::variant<Design, BadLine> line = ReadDesignLine(bytes);
    if (const auto* design = std::get_if<Design>(&line)) {
        const auto* fault = std::get_if<DesignFault>(&read);
        FUZZ_CHECK(fault != nullptr && (fault->kind == DesignFaultKind::kNoFormat ||
                                        fault->kind == DesignFaultKind::kTooLarge),
                   "a batch line read as a file");
        CheckName(*design);
    }
    return 0;
}
