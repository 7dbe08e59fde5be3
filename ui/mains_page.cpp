#include "ui/mains_page.h"

#include "calc/page_mapping.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "res/page_controls.h"
#include "ui/decimal_entry_filter.h"

namespace {

using platform::EditControl;
using res::kRowControls;

bool IsRowField(int id) {
    for (const res::RowControls& row : kRowControls) {
        if (id == row.voltage || id == row.current) return true;
    }
    return false;
}

}  // namespace

CDalgor::CDalgor() : platform::Dialog(IDD) {}

QString CDalgor::PreTranslateChar(int controlId, const QString& typed) {
    return IsRowField(controlId) ? CommaToPoint(typed) : typed;
}

bool CDalgor::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    m_supply = FindControl<EditControl>(res::kIdcSupply);
    m_coreSection = FindControl<QLabel>(res::kIdcCoreSection);
    m_primaryTurns = FindControl<QLabel>(res::kIdcPrimaryTurns);
    m_primaryWire = FindControl<QLabel>(res::kIdcPrimaryWire);
    m_power = FindControl<QLabel>(res::kIdcPower);
    m_help = FindControl<QLabel>(res::kIdcMainsHelp);
    m_rows.Find(*this);

    // Every current, voltage and the supply recalculate when they change; the currents are
    // filtered first, when they are written.
    connect(m_supply, &EditControl::changed, this, &CDalgor::Recalculate);
    for (EditControl* current : m_rows.currents) {
        connect(current, &EditControl::changed, this, &CDalgor::Recalculate);
        connect(current, &EditControl::updated, this,
                [this, current] { OnCurrentUpdate(current); });
    }
    for (EditControl* voltage : m_rows.voltages) {
        connect(voltage, &EditControl::changed, this, &CDalgor::Recalculate);
    }

    SetTextColour(kMainsTextColour);
    // Runs one recalculation while the page is still hidden: no row takes part yet.
    platform::SetWindowText(m_supply, QStringLiteral("220"));
    platform::SetWindowText(m_help, platform::LoadString(res::kIdsMainsHelp));
    return true;
}

void CDalgor::OnCurrentUpdate(EditControl* current) {
    DecimalEntryFilter(current);
}

void CDalgor::Recalculate() {
    const RowsTakingPart takesPart = m_rows.TakingPart();
    const MainsPageTexts texts = ComputeMainsPage(Entries(takesPart), takesPart);

    WriteResult(m_power, texts.power);
    WriteResult(m_coreSection, texts.coreSection);
    WriteResult(m_primaryTurns, texts.primaryTurns);
    m_rows.WriteTurns(texts.rows);
    WriteResult(m_primaryWire, texts.primaryWire);
    m_rows.WriteWires(texts.rows);
    CheckPowerLimit(texts.overLimit, res::kIdsMainsPowerLimit);
    MoveCaretToEnd();
}
