#include "ui/mains_page.h"

#include "calc/page_mapping.h"
#include "platform/resources.h"
#include "res/page_controls.h"
#include "ui/decimal_entry_filter.h"

namespace {

using platform::MessageEntry;
using res::kRowControls;

bool IsRowField(int id) {
    for (const res::RowControls& row : kRowControls) {
        if (id == row.voltage || id == row.current) return true;
    }
    return false;
}

}  // namespace

// Every current, voltage and the supply recalculate when they change; the currents are
// filtered first, when they are written.
const std::array<MessageEntry, 1 + 3 * kWindingRows> CDalgor::kMessageMap = [] {
    std::array<MessageEntry, 1 + 3 * kWindingRows> map{};
    std::size_t i = 0;
    map[i++] = platform::OnEditChange<&CDalgor::Recalculate>(res::kIdcSupply);
    for (const res::RowControls& row : kRowControls) {
        const auto current = static_cast<unsigned>(row.current);
        map[i++] = platform::OnEditChange<&CDalgor::Recalculate>(current);
        map[i++] = platform::OnEditUpdate<&CDalgor::OnCurrentUpdate>(current);
    }
    for (const res::RowControls& row : kRowControls) {
        map[i++] =
            platform::OnEditChange<&CDalgor::Recalculate>(static_cast<unsigned>(row.voltage));
    }
    return map;
}();

CDalgor::CDalgor() : platform::Dialog(IDD) {}

// The row handles only refer to the windows; the dialog's own destruction destroys them.
CDalgor::~CDalgor() {
    m_rows.Detach();
}

std::span<const MessageEntry> CDalgor::GetMessageMap() const {
    return kMessageMap;
}

void CDalgor::DoDataExchange() {
    DDX_Control(res::kIdcSupply, m_supply);
    DDX_Control(res::kIdcCoreSection, m_coreSection);
    DDX_Control(res::kIdcPrimaryTurns, m_primaryTurns);
    DDX_Control(res::kIdcPrimaryWire, m_primaryWire);
    DDX_Control(res::kIdcPower, m_power);
    DDX_Control(res::kIdcMainsHelp, m_help);
}

QString CDalgor::PreTranslateChar(int controlId, const QString& typed) {
    return IsRowField(controlId) ? CommaToPoint(typed) : typed;
}

bool CDalgor::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    m_rows.Attach(*this);
    SetTextColour(kMainsTextColour);
    // Runs one recalculation while the page is still hidden: no row takes part yet.
    m_supply.SetWindowText(QStringLiteral("220"));
    m_help.SetWindowText(platform::LoadString(res::kIdsMainsHelp));
    return true;
}

void CDalgor::OnCurrentUpdate(unsigned id) {
    // The row's identifier from the table the rows were attached by: reading it back from
    // each widget's name cost a parse a row on every keystroke.
    for (int i = 0; i < kWindingRows; ++i) {
        if (kRowControls[i].current == static_cast<int>(id)) DecimalEntryFilter(m_rows.currents[i]);
    }
}

void CDalgor::Recalculate() {
    const RowsTakingPart takesPart = m_rows.TakingPart();
    MainsEntryTexts entries;
    entries.supply = FieldText(m_supply);
    m_rows.Read(takesPart, entries.rows);
    const MainsPageTexts texts = ComputeMainsPage(entries, takesPart);

    WriteResult(m_power, texts.power);
    WriteResult(m_coreSection, texts.coreSection);
    WriteResult(m_primaryTurns, texts.primaryTurns);
    m_rows.WriteTurns(texts.rows);
    WriteResult(m_primaryWire, texts.primaryWire);
    m_rows.WriteWires(texts.rows);
    CheckPowerLimit(texts.overLimit, res::kIdsMainsPowerLimit);
    MoveCaretToEnd();
}
