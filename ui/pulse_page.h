#pragma once
// The pulse transformer page: a child dialog on template 135. An edit of a ring entry
// runs the ring check first; every recalculation ends by showing or hiding the ring
// warning, the power limit and the caret step.

#include <array>
#include <span>

#include <QFont>

#include "platform/dialog.h"
#include "platform/window.h"
#include "res/resource_ids.h"
#include "ui/page_behaviours.h"
#include "ui/secondary_rows.h"

class CTransPulse : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddPulsePage;

    CTransPulse();
    ~CTransPulse() override;

    // The texts the page's fields show: its entries, all rows, and its results.
    PulseEntryTexts Entries() const;
    PulsePageTexts ShownTexts() const;
    void Recalculate();
    void RecalculateRing();
    void OnDecimalUpdate(unsigned id);

    platform::Edit m_supply;
    platform::Static m_primaryTurns;
    platform::Static m_primaryWire;
    platform::Static m_usedPower;
    platform::Edit m_saturation;
    platform::Edit m_induction;
    platform::Static m_help;
    platform::Static m_atLeastSign;
    platform::Static m_ringWarning;
    SecondaryRows m_rows;

protected:
    void DoDataExchange() override;
    QString PreTranslateChar(int controlId, const QString& typed) override;
    bool OnInitDialog() override;
    std::span<const platform::MessageEntry> GetMessageMap() const override;

private:
    static constexpr std::size_t kMapSize = 2 * kWindingRows + 1 + 6 + 6 + kWindingRows;
    static const std::array<platform::MessageEntry, kMapSize> kMessageMap;

    QFont m_signFont;
};
