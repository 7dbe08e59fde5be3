#pragma once
// The mains transformer page: a child dialog on template 134. Every edit of an entry
// recalculates the whole page from the texts of its fields, which are its only state.

#include <QLabel>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "res/resource_ids.h"
#include "ui/page_behaviours.h"
#include "ui/secondary_rows.h"

class CDalgor : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddMainsPage;

    CDalgor();

    // The texts the page's fields show: its entries (the rows outside `rows` left empty)
    // and its results.
    MainsEntryTexts Entries(const RowsTakingPart& rows = kAllRowsTakePart) const;
    MainsPageTexts ShownTexts() const;
    void Recalculate();
    void OnCurrentUpdate(platform::EditControl* current);

    SecondaryRows m_rows;
    platform::EditControl* m_supply = nullptr;
    QLabel* m_power = nullptr;
    QLabel* m_coreSection = nullptr;
    QLabel* m_primaryTurns = nullptr;
    QLabel* m_primaryWire = nullptr;
    QLabel* m_help = nullptr;

protected:
    QString PreTranslateChar(int controlId, const QString& typed) override;
    bool OnInitDialog() override;
};
