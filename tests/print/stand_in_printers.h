#pragma once
// The system's printers as a test wants them: a printer or none, the user's answer to the
// print dialog, and the device the job goes to. Stands in while it lives.

#include <functional>
#include <vector>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "platform/printer.h"

class StandInPrinters : public platform::Printers {
public:
    struct DialogSeen {
        QPageLayout::Orientation orientation;
        QPageSize::PageSizeId paper;
    };

    StandInPrinters() : m_previous(platform::SetPrinters(this)) {
        settings.setOutputFormat(QPrinter::PdfFormat);
    }
    ~StandInPrinters() override { platform::SetPrinters(m_previous); }
    StandInPrinters(const StandInPrinters&) = delete;
    StandInPrinters& operator=(const StandInPrinters&) = delete;

    QPrinter* Defaults() override { return hasPrinter ? &settings : nullptr; }
    bool Confirm(QPrinter& chosen) override {
        dialogs.push_back({chosen.pageLayout().orientation(), chosen.pageLayout().pageSize().id()});
        if (userChoice) userChoice(chosen);
        return confirms;
    }
    // The job goes to the device set, else to the settings' own PDF file.
    QPagedPaintDevice* Device(QPrinter& chosen, const QString& docName) override {
        documents.push_back(docName);
        if (device != nullptr) return device;
        chosen.setDocName(docName);
        return &chosen;
    }

    bool hasPrinter = true;
    bool confirms = true;
    std::function<void(QPrinter&)> userChoice;  // what the user changes in the dialog
    QPagedPaintDevice* device = nullptr;
    QPrinter settings{QPrinter::HighResolution};

    std::vector<DialogSeen> dialogs;
    std::vector<QString> documents;

private:
    platform::Printers* m_previous;
};
