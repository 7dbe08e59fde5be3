#include "ui/secondary_rows.h"

#include <string>

#include "calc/result_text.h"
#include "platform/window.h"
#include "texts/user_texts.h"
#include "ui/entry_field.h"
#include "ui/page_behaviours.h"

namespace ui {

namespace {

namespace names = user_texts::accessible;

// The rows' identifiers, top to bottom.
struct RowIds {
    int voltage;
    int current;
    int wire;
    int turns;
};

constexpr std::array<RowIds, calc::kWindingRows> kRowIds = {{
    {1003, 1025, 1039, 1040},
    {1004, 1024, 1045, 1056},
    {1005, 1015, 1046, 1057},
    {1006, 1017, 1047, 1058},
    {1007, 1018, 1048, 1059},
    {1008, 1019, 1049, 1060},
    {1009, 1020, 1050, 1061},
    {1010, 1016, 1051, 1062},
    {1011, 1023, 1052, 1063},
    {1012, 1022, 1053, 1064},
    {1013, 1021, 1054, 1065},
    {1014, 1026, 1055, 1066},
}};

// "Обмотка 3, напряжение, В": the row's number as the page shows the rows, top to bottom.
std::string RowName(int row, std::string_view what) {
    return std::string(names::kRow) + std::to_string(row + 1) + ", " + std::string(what);
}

}  // namespace

void SecondaryRows::MakeEntries(platform::FormBuilder& form) {
    constexpr designfile::FieldRule kVoltageRule =
        *designfile::RuleOf<calc::RowEntryTexts>(&calc::RowEntryTexts::voltage);
    constexpr designfile::FieldRule kCurrentRule =
        *designfile::RuleOf<calc::RowEntryTexts>(&calc::RowEntryTexts::current);
    for (int k = 0; k < calc::kWindingRows; ++k) {
        const int y = 41 + 14 * k;
        voltages[k] = MakeEntry(form, kRowIds[k].voltage, {154, y, 35, 12}, kVoltageRule,
                                Width::kFixed, RowName(k, names::kRowVoltage));
        currents[k] = MakeEntry(form, kRowIds[k].current, {208, y, 35, 12}, kCurrentRule,
                                Width::kFixed, RowName(k, names::kRowCurrent));
    }
}

void SecondaryRows::MakeResults(platform::FormBuilder& form) {
    for (int k = 0; k < calc::kWindingRows; ++k) {
        const int y = 43 + 14 * k;
        wires[k] = form.Result(kRowIds[k].wire, {248, y, 50, 8}, RowName(k, names::kRowWire),
                               calc::kNoValueText);
        turns[k] = form.Result(kRowIds[k].turns, {300, y, 34, 8}, RowName(k, names::kRowTurns),
                               calc::kNoValueText);
    }
}

calc::RowsTakingPart SecondaryRows::TakingPart() const {
    calc::RowsTakingPart takesPart{};
    for (int i = 0; i < calc::kWindingRows; ++i)
        takesPart[i] = platform::IsWindowVisible(voltages[i]);
    return takesPart;
}

void SecondaryRows::Read(const calc::RowsTakingPart& takesPart,
                         std::array<calc::RowEntryTexts, calc::kWindingRows>& entries) const {
    for (int i = 0; i < calc::kWindingRows; ++i) {
        if (takesPart[i]) entries[i] = {FieldText(voltages[i]), FieldText(currents[i])};
    }
}

calc::RowResults SecondaryRows::Shown() const {
    calc::RowResults rows;
    for (int i = 0; i < calc::kWindingRows; ++i)
        rows[i] = calc::RowResultTexts{FieldText(turns[i]), FieldText(wires[i])};
    return rows;
}

void SecondaryRows::WriteTurns(const calc::RowResults& results) {
    for (int i = 0; i < calc::kWindingRows; ++i) {
        if (results[i]) WriteResult(turns[i], results[i]->turns);
    }
}

void SecondaryRows::WriteWires(const calc::RowResults& results) {
    for (int i = 0; i < calc::kWindingRows; ++i) {
        if (results[i]) WriteResult(wires[i], results[i]->wire);
    }
}

}  // namespace ui
