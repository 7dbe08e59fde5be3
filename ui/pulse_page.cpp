#include "ui/pulse_page.h"

#include "calc/page_mapping.h"
#include "platform/fonts.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "res/page_controls.h"
#include "ui/decimal_entry_filter.h"

namespace {

using platform::EditControl;
using res::kRowControls;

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

CTransPulse::CTransPulse() : platform::Dialog(IDD) {}

void CTransPulse::FindControls() {
    m_supply = FindControl<EditControl>(res::kIdcSupply);
    m_primaryTurns = FindControl<QLabel>(res::kIdcPrimaryTurns);
    m_primaryWire = FindControl<QLabel>(res::kIdcPrimaryWire);
    m_usedPower = FindControl<QLabel>(res::kIdcPower);
    m_saturation = FindControl<EditControl>(res::kIdcSaturation);
    m_induction = FindControl<EditControl>(res::kIdcInduction);
    m_frequency = FindControl<EditControl>(res::kIdcFrequency);
    m_outerDiameter = FindControl<EditControl>(res::kIdcOuterDiameter);
    m_innerDiameter = FindControl<EditControl>(res::kIdcInnerDiameter);
    m_ringHeight = FindControl<EditControl>(res::kIdcRingHeight);
    m_overallPower = FindControl<QLabel>(res::kIdcOverallPower);
    m_help = FindControl<QLabel>(res::kIdcPulseHelp);
    m_atLeastSign = FindControl<QLabel>(res::kIdcAtLeastSign);
    m_ringWarning = FindControl<QLabel>(res::kIdcRingWarning);
    m_rows.Find(*this);
}

void CTransPulse::ConnectEntries() {
    connect(m_supply, &EditControl::changed, this, &CTransPulse::Recalculate);
    for (EditControl* current : m_rows.currents) {
        connect(current, &EditControl::changed, this, &CTransPulse::Recalculate);
    }
    for (EditControl* voltage : m_rows.voltages) {
        connect(voltage, &EditControl::changed, this, &CTransPulse::Recalculate);
    }
    // The ring entries: their changes rewrite the overall power first.
    for (EditControl* ring :
         {m_ringHeight, m_innerDiameter, m_outerDiameter, m_frequency, m_induction, m_saturation}) {
        connect(ring, &EditControl::changed, this, &CTransPulse::RecalculateRing);
    }
    const auto filterWhenWritten = [this](EditControl* field) {
        connect(field, &EditControl::updated, this, [this, field] { OnDecimalUpdate(field); });
    };
    // The supply has the filter too, though it is digit-only: a pasted text is cleaned.
    for (EditControl* field :
         {m_supply, m_induction, m_saturation, m_outerDiameter, m_innerDiameter, m_ringHeight}) {
        filterWhenWritten(field);
    }
    for (EditControl* current : m_rows.currents) filterWhenWritten(current);
}

QString CTransPulse::PreTranslateChar(int controlId, const QString& typed) {
    // A comma never reaches a whole-number field: in a row voltage it becomes a point,
    // which the digit-only style refuses.
    return TakesDecimals(controlId) || IsRowVoltage(controlId) ? CommaToPoint(typed) : typed;
}

bool CTransPulse::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    FindControls();
    ConnectEntries();
    SetTextColour(kPulseTextColour);
    // Runs the ring check and one recalculation while the page is still hidden.
    platform::SetWindowText(m_saturation, QStringLiteral("1.6"));
    // The sign fills its cell: at the 20 tenths of a point once asked for it was unreadable.
    m_signFont = platform::FontByFace("Arial Black", m_atLeastSign->height(), 900);
    m_atLeastSign->setFont(m_signFont);
    platform::SetWindowText(m_help, platform::LoadString(res::kIdsPulseHelp));
    return true;
}

void CTransPulse::OnDecimalUpdate(EditControl* field) {
    DecimalEntryFilter(field);
}

void CTransPulse::RecalculateRing() {
    // The ring's power needs no row.
    const PulseEntryTexts entries = Entries(RowsTakingPart{});
    platform::SetWindowText(m_overallPower,
                            QString::fromStdString(ComputeOverallPowerText(entries)));
    Recalculate();
}

void CTransPulse::Recalculate() {
    const RowsTakingPart takesPart = m_rows.TakingPart();
    const PulsePageTexts texts =
        ComputePulseResults(Entries(takesPart), FieldText(m_overallPower), takesPart);

    WriteResult(m_usedPower, texts.usedPower);
    WriteResult(m_primaryTurns, texts.primaryTurns);
    m_rows.WriteTurns(texts.rows);
    WriteResult(m_primaryWire, texts.primaryWire);
    m_rows.WriteWires(texts.rows);
    platform::ShowWindow(m_ringWarning,
                         texts.ringTooSmall ? platform::Show::kShow : platform::Show::kHide);
    CheckPowerLimit(texts.overLimit, res::kIdsPulsePowerLimit);
    MoveCaretToEnd();
}
