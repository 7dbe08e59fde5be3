#include "ui/pulse_page.h"

#include "calc/page_mapping.h"
#include "platform/fonts.h"
#include "platform/resources.h"
#include "res/page_controls.h"
#include "ui/decimal_entry_filter.h"

namespace {

using platform::MessageEntry;
using res::kRowControls;

// The ring entries: their changes rewrite the overall power first.
constexpr int kRingEntries[] = {res::kIdcRingHeight, res::kIdcInnerDiameter, res::kIdcOuterDiameter,
                                res::kIdcFrequency,  res::kIdcInduction,     res::kIdcSaturation};

// Every field that takes a decimal point: the filter cleans it, a typed comma becomes a
// point. The ring sizes are among them so that rings such as 16 x 10 x 4.5 mm can be typed.
bool TakesDecimals(int id) {
    switch (id) {
        case res::kIdcSaturation:
        case res::kIdcInduction:
        case res::kIdcOuterDiameter:
        case res::kIdcInnerDiameter:
        case res::kIdcRingHeight:
            return true;
        default:
            break;
    }
    for (const res::RowControls& row : kRowControls) {
        if (id == row.current) return true;
    }
    return false;
}

bool IsRowVoltage(int id) {
    for (const res::RowControls& row : kRowControls) {
        if (id == row.voltage) return true;
    }
    return false;
}

}  // namespace

const std::array<MessageEntry, CTransPulse::kMapSize> CTransPulse::kMessageMap = [] {
    std::array<MessageEntry, kMapSize> map{};
    std::size_t i = 0;
    map[i++] = platform::OnEditChange<&CTransPulse::Recalculate>(res::kIdcSupply);
    for (const res::RowControls& row : kRowControls) {
        map[i++] =
            platform::OnEditChange<&CTransPulse::Recalculate>(static_cast<unsigned>(row.current));
    }
    for (const res::RowControls& row : kRowControls) {
        map[i++] =
            platform::OnEditChange<&CTransPulse::Recalculate>(static_cast<unsigned>(row.voltage));
    }
    for (const int id : kRingEntries) {
        map[i++] = platform::OnEditChange<&CTransPulse::RecalculateRing>(static_cast<unsigned>(id));
    }
    // The supply has the filter too, though it is digit-only: a pasted text is cleaned.
    for (const int id : {res::kIdcSupply, res::kIdcInduction, res::kIdcSaturation,
                         res::kIdcOuterDiameter, res::kIdcInnerDiameter, res::kIdcRingHeight}) {
        map[i++] = platform::OnEditUpdate<&CTransPulse::OnDecimalUpdate>(static_cast<unsigned>(id));
    }
    for (const res::RowControls& row : kRowControls) {
        map[i++] = platform::OnEditUpdate<&CTransPulse::OnDecimalUpdate>(
            static_cast<unsigned>(row.current));
    }
    return map;
}();

CTransPulse::CTransPulse() : platform::Dialog(IDD) {}

CTransPulse::~CTransPulse() {
    m_rows.Detach();
}

std::span<const MessageEntry> CTransPulse::GetMessageMap() const {
    return kMessageMap;
}

void CTransPulse::DoDataExchange() {
    DDX_Control(res::kIdcSupply, m_supply);
    DDX_Control(res::kIdcPrimaryTurns, m_primaryTurns);
    DDX_Control(res::kIdcPrimaryWire, m_primaryWire);
    DDX_Control(res::kIdcPower, m_usedPower);
    DDX_Control(res::kIdcSaturation, m_saturation);
    DDX_Control(res::kIdcInduction, m_induction);
    DDX_Control(res::kIdcPulseHelp, m_help);
    DDX_Control(res::kIdcAtLeastSign, m_atLeastSign);
    DDX_Control(res::kIdcRingWarning, m_ringWarning);
}

QString CTransPulse::PreTranslateChar(int controlId, const QString& typed) {
    // A comma never reaches a whole-number field: in a row voltage it becomes a point,
    // which the digit-only style refuses.
    return TakesDecimals(controlId) || IsRowVoltage(controlId) ? CommaToPoint(typed) : typed;
}

bool CTransPulse::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    m_rows.Attach(*this);
    SetTextColour(kPulseTextColour);
    // Runs the ring check and one recalculation while the page is still hidden.
    m_saturation.SetWindowText(QStringLiteral("1.6"));
    // The sign fills its cell: at the 20 tenths of a point once asked for it was unreadable.
    m_signFont = platform::FontByFace("Arial Black", m_atLeastSign.GetSafeHwnd()->height(), 900);
    m_atLeastSign.GetSafeHwnd()->setFont(m_signFont);
    m_help.SetWindowText(platform::LoadString(res::kIdsPulseHelp));
    return true;
}

void CTransPulse::OnDecimalUpdate(unsigned id) {
    auto* field = GetDlgItem(static_cast<int>(id));
    platform::Edit edit;
    edit.Attach(field);
    DecimalEntryFilter(edit);
}

void CTransPulse::RecalculateRing() {
    PulseEntryTexts entries;
    entries.inner = FieldText(GetDlgItem(res::kIdcInnerDiameter));
    entries.height = FieldText(GetDlgItem(res::kIdcRingHeight));
    entries.outer = FieldText(GetDlgItem(res::kIdcOuterDiameter));
    entries.frequency = FieldText(GetDlgItem(res::kIdcFrequency));
    entries.induction = FieldText(m_induction.GetSafeHwnd());
    platform::SetWindowText(GetDlgItem(res::kIdcOverallPower),
                            QString::fromStdString(ComputeOverallPowerText(entries)));
    Recalculate();
}

void CTransPulse::Recalculate() {
    const RowsTakingPart takesPart = m_rows.TakingPart();
    PulseEntryTexts entries;
    entries.supply = FieldText(m_supply.GetSafeHwnd());
    m_rows.Read(takesPart, entries.rows);
    entries.frequency = FieldText(GetDlgItem(res::kIdcFrequency));
    entries.induction = FieldText(m_induction.GetSafeHwnd());
    entries.height = FieldText(GetDlgItem(res::kIdcRingHeight));
    entries.inner = FieldText(GetDlgItem(res::kIdcInnerDiameter));
    entries.outer = FieldText(GetDlgItem(res::kIdcOuterDiameter));
    entries.saturation = FieldText(m_saturation.GetSafeHwnd());
    const PulsePageTexts texts =
        ComputePulseResults(entries, FieldText(GetDlgItem(res::kIdcOverallPower)), takesPart);

    WriteResult(m_usedPower, texts.usedPower);
    WriteResult(m_primaryTurns, texts.primaryTurns);
    m_rows.WriteTurns(texts.rows);
    WriteResult(m_primaryWire, texts.primaryWire);
    m_rows.WriteWires(texts.rows);
    m_ringWarning.ShowWindow(texts.ringTooSmall ? platform::Show::kShow : platform::Show::kHide);
    CheckPowerLimit(texts.overLimit, res::kIdsPulsePowerLimit);
    MoveCaretToEnd();
}
