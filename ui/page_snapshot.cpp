// What the two pages' fields show, as calc's page texts: what the recalculations read and
// what a report prints.

#include "ui/mains_page.h"
#include "ui/page_behaviours.h"
#include "ui/pulse_page.h"

MainsEntryTexts CDalgor::Entries(const RowsTakingPart& rows) const {
    MainsEntryTexts entries;
    entries.supply = FieldText(m_supply);
    m_rows.Read(rows, entries.rows);
    return entries;
}

// The texts only: what the page judged of them its fields do not show.
MainsPageTexts CDalgor::ShownTexts() const {
    MainsPageTexts texts;
    texts.power = FieldText(m_power);
    texts.coreSection = FieldText(m_coreSection);
    texts.primaryTurns = FieldText(m_primaryTurns);
    texts.primaryWire = FieldText(m_primaryWire);
    texts.rows = m_rows.Shown();
    return texts;
}

PulseEntryTexts CTransPulse::Entries(const RowsTakingPart& rows) const {
    PulseEntryTexts entries;
    entries.supply = FieldText(m_supply);
    entries.saturation = FieldText(m_saturation);
    entries.frequency = FieldText(m_frequency);
    entries.induction = FieldText(m_induction);
    entries.outer = FieldText(m_outerDiameter);
    entries.inner = FieldText(m_innerDiameter);
    entries.height = FieldText(m_ringHeight);
    m_rows.Read(rows, entries.rows);
    return entries;
}

PulsePageTexts CTransPulse::ShownTexts() const {
    PulsePageTexts texts;
    texts.overallPower = FieldText(m_overallPower);
    texts.usedPower = FieldText(m_usedPower);
    texts.primaryTurns = FieldText(m_primaryTurns);
    texts.primaryWire = FieldText(m_primaryWire);
    texts.rows = m_rows.Shown();
    return texts;
}
