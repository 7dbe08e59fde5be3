#pragma once
// The pulse transformer page: a child dialog on template 135. An edit of a ring entry
// runs the ring check first; every recalculation ends by showing or hiding the ring
// warning, the power limit and the caret step.

#include <QFont>
#include <QLabel>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "res/resource_ids.h"
#include "ui/page_behaviours.h"
#include "ui/secondary_rows.h"

class CTransPulse : public platform::Dialog {
public:
    static constexpr int IDD = res::kIddPulsePage;

    CTransPulse();

    // The texts the page's fields show: its entries (the rows outside `rows` left empty)
    // and its results.
    PulseEntryTexts Entries(const RowsTakingPart& rows = kAllRowsTakePart) const;
    PulsePageTexts ShownTexts() const;
    void Recalculate();
    void RecalculateRing();
    void OnDecimalUpdate(platform::EditControl* field);

    platform::EditControl* m_supply = nullptr;
    QLabel* m_primaryTurns = nullptr;
    QLabel* m_primaryWire = nullptr;
    QLabel* m_usedPower = nullptr;
    platform::EditControl* m_saturation = nullptr;
    platform::EditControl* m_induction = nullptr;
    platform::EditControl* m_frequency = nullptr;
    platform::EditControl* m_outerDiameter = nullptr;
    platform::EditControl* m_innerDiameter = nullptr;
    platform::EditControl* m_ringHeight = nullptr;
    QLabel* m_overallPower = nullptr;
    QLabel* m_help = nullptr;
    QLabel* m_atLeastSign = nullptr;
    QLabel* m_ringWarning = nullptr;
    SecondaryRows m_rows;

protected:
    QString PreTranslateChar(int controlId, const QString& typed) override;
    bool OnInitDialog() override;

private:
    void FindControls();
    void ConnectEntries();

    QFont m_signFont;
};
