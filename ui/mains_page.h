#pragma once
// The mains transformer page: a child dialog on template 134. Every edit of an entry
// recalculates the whole page from the texts of its fields, which are its only state.

#include <array>
#include <span>

#include "platform/dialog.h"
#include "platform/window.h"
#include "res/resource_ids.h"
#include "ui/page_behaviours.h"
#include "ui/secondary_rows.h"

class CDalgor : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddMainsPage;

    CDalgor();
    ~CDalgor() override;

    // The texts the page's fields show: its entries, all rows, and its results.
    MainsEntryTexts Entries() const;
    MainsPageTexts ShownTexts() const;
    void Recalculate();
    void OnCurrentUpdate(unsigned id);

    SecondaryRows m_rows;
    platform::Edit m_supply;
    platform::Static m_power;
    platform::Static m_coreSection;
    platform::Static m_primaryTurns;
    platform::Static m_primaryWire;
    platform::Static m_help;

protected:
    void DoDataExchange() override;
    QString PreTranslateChar(int controlId, const QString& typed) override;
    bool OnInitDialog() override;
    std::span<const platform::MessageEntry> GetMessageMap() const override;

private:
    static const std::array<platform::MessageEntry, 1 + 3 * kWindingRows> kMessageMap;
};
