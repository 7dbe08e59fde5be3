#include "tests/session/field_rules.h"

#include <QRegularExpression>

#include "calc/decimal_entry_filter_pass.h"
#include "calc/mains_calculator.h"
#include "calc/pulse_calculator.h"
#include "platform/edit_control.h"
#include "tests/control_ids.h"

namespace {

using ids::kRowControls;

void AddRows(PageRules& rules) {
    for (const ids::RowControls& row : kRowControls) {
        rules.entries.push_back({row.voltage, EntryRule::kDigitsWhenTyped, false});
        rules.entries.push_back({row.current, EntryRule::kFiltered, false});
        rules.results.push_back({row.turns, ResultForm::kCount});
        rules.results.push_back({row.wire, ResultForm::kWire});
    }
}

const QRegularExpression& Pattern(ResultForm form) {
    static const QRegularExpression kCount(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
    static const QRegularExpression kOne(QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]$"));
    static const QRegularExpression kTwo(QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]{2}$"));
    static const QRegularExpression kWire(
        QStringLiteral("^-?(0|[1-9][0-9]*)\\.[0-9]{2}/-?(0|[1-9][0-9]*)\\.[0-9]{2}$"));
    switch (form) {
        case ResultForm::kCount:
            return kCount;
        case ResultForm::kOneDecimal:
            return kOne;
        case ResultForm::kTwoDecimals:
            return kTwo;
        case ResultForm::kWire:
            break;
    }
    return kWire;
}

// A number that shows as zero carries no minus sign.
bool HasNegativeZero(const QString& text) {
    static const QRegularExpression kNegativeZero(QStringLiteral("(^|/)-[0.]*($|/)"));
    return kNegativeZero.match(text).hasMatch();
}

bool IsSettledDecimal(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) return false;
    }
    const std::string ascii = text.toStdString();
    return calc::CleanDecimalText(ascii, static_cast<int>(ascii.size())) == ascii;
}

}  // namespace

const PageRules& MainsRules() {
    static const PageRules rules = [] {
        PageRules page{{{ids::kIdcSupply, EntryRule::kDigitsWhenTyped, false}},
                       {{ids::kIdcPower, ResultForm::kOneDecimal},
                        {ids::kIdcCoreSection, ResultForm::kTwoDecimals},
                        {ids::kIdcPrimaryTurns, ResultForm::kCount},
                        {ids::kIdcPrimaryWire, ResultForm::kWire}},
                       calc::MainsCalculator::kPowerLimit,
                       QStringLiteral("Расчет ведется до мощности 10 кВт")};
        AddRows(page);
        return page;
    }();
    return rules;
}

const PageRules& PulseRules() {
    static const PageRules rules = [] {
        // The supply is digit-only and filtered too: the filter is the stronger rule. The
        // ring sizes take decimals, so they are filtered rather than digit-only.
        PageRules page{{{ids::kIdcSupply, EntryRule::kFiltered, false},
                        {ids::kIdcFrequency, EntryRule::kDigitsWhenTyped, true},
                        {ids::kIdcSaturation, EntryRule::kFiltered, true},
                        {ids::kIdcInduction, EntryRule::kFiltered, true},
                        {ids::kIdcOuterDiameter, EntryRule::kFiltered, true},
                        {ids::kIdcInnerDiameter, EntryRule::kFiltered, true},
                        {ids::kIdcRingHeight, EntryRule::kFiltered, true}},
                       {{ids::kIdcOverallPower, ResultForm::kOneDecimal},
                        {ids::kIdcPower, ResultForm::kOneDecimal},
                        {ids::kIdcPrimaryTurns, ResultForm::kCount},
                        {ids::kIdcPrimaryWire, ResultForm::kWire}},
                       calc::PulseCalculator::kPulsePowerLimit,
                       QStringLiteral("Расчет ведется до мощности 500 Вт")};
        AddRows(page);
        return page;
    }();
    return rules;
}

bool IsResultText(const QString& text, ResultForm form) {
    if (text == QStringLiteral("#####")) return true;
    return Pattern(form).match(text).hasMatch() && !HasNegativeZero(text);
}

bool AllDigits(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

std::string EntryViolation(const EntryField& field, const platform::EditControl& edit,
                           bool mayHoldPasted) {
    const QString text = edit.text();
    if (text.contains(u'\n') || text.contains(u'\r')) return "holds a line break";
    if (!QStringView(text).isValidUtf16()) return "holds half of a character";
    switch (field.rule) {
        case EntryRule::kFiltered:
            if (!IsSettledDecimal(text)) return "holds a text the filter would change";
            break;
        case EntryRule::kDigitsWhenTyped:
            if (!mayHoldPasted && !AllDigits(text))
                return "holds a typed character other than a digit";
            break;
    }
    if (!field.scrolls && !edit.Fits(text)) {
        const bool pointWithZero = field.rule == EntryRule::kFiltered &&
                                   text.startsWith(QStringLiteral("0.")) && edit.Fits(text.mid(1));
        if (!pointWithZero) return "holds more than fits its width";
    }
    return {};
}
