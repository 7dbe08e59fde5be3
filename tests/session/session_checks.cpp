// The checks of the random session, and its printing actions, whose checks are most of them.

#include <QApplication>

#include "calc/result_text.h"
#include "platform/ids.h"
#include "platform/message_box.h"
#include "print/mains_report.h"
#include "print/pulse_report.h"
#include "print/render/report_render.h"
#include "tests/platform/controls.h"
#include "tests/session/session.h"

namespace {

using ids::kRowControls;

const QString kNothingToPrint = QStringLiteral("Нет данных!");
const QString kNoPrinter = QStringLiteral("Возможно, не установлен ни один принтер.");
const QString kPdfNotWritten = QStringLiteral("Не удалось сохранить отчет в файл");

const std::vector<std::string> kOnePage = {"begin", "end"};

// The report the calculation gives for the entries on screen, drawn as a job draws it.
std::vector<DeviceText> ReportOfEntriesOnScreen(const app::CMainDlg& dlg, bool mains) {
    RecordingDevice device;
    ReportCursorPosition cursor;
    print::RenderReport(device, [&](print::Canvas& canvas) {
        if (mains) {
            const calc::MainsEntryTexts entries = dlg.m_mainsPage.Entries();
            print::PrintMainsReport(canvas, entries, calc::ComputeMainsPage(entries), cursor);
        } else {
            const calc::PulseEntryTexts entries = dlg.m_pulsePage.Entries();
            print::PrintPulseReport(canvas, entries, calc::ComputePulsePage(entries), cursor);
        }
    });
    return device.texts;
}

}  // namespace

RandomSession::Page* RandomSession::ShownPage() {
    for (Page& page : m_pages) {
        if (platform::IsWindowVisible(page.dialog)) return &page;
    }
    return nullptr;
}

platform::EditControl* RandomSession::FocusedField(const Page& page) const {
    auto* field = dynamic_cast<platform::EditControl*>(platform::GetFocus());
    if (field == nullptr || !page.dialog->isAncestorOf(field) || !field->isVisible())
        return nullptr;
    return field;
}

// As a click into the window would make it active again after another window.
void RandomSession::MakeMainWindowActive() {
    if (QApplication::activeWindow() == &dlg) return;
    dlg.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dlg; }));
}

std::vector<QString> RandomSession::AllTexts(const Page& page) const {
    std::vector<QString> texts;
    for (const auto& [id, control] : test_controls::Controls(*page.dialog)) {
        texts.push_back(test_controls::TextOf(control));
    }
    return texts;
}

RandomSession::Snapshot RandomSession::Take() const {
    Snapshot snapshot;
    for (const Page& page : m_pages) {
        const std::vector<QString> texts = AllTexts(page);
        snapshot.texts.insert(snapshot.texts.end(), texts.begin(), texts.end());
    }
    snapshot.title = dlg.windowTitle();
    snapshot.mainsShown = platform::IsWindowVisible(&dlg.m_mainsPage);
    snapshot.pulseShown = platform::IsWindowVisible(&dlg.m_pulsePage);
    return snapshot;
}

std::vector<QString> RandomSession::EntryTexts(const Page& page) const {
    std::vector<QString> texts;
    for (const EntryField& entry : page.rules->entries) {
        texts.push_back(test_controls::TextOf(test_controls::Control(*page.dialog, entry.id)));
    }
    return texts;
}

std::vector<QString> RandomSession::NewBoxes(std::size_t from) const {
    std::vector<QString> texts;
    for (std::size_t i = from; i < messages.boxes.size(); ++i)
        texts.push_back(messages.boxes[i].text);
    return texts;
}

void RandomSession::OnField(Page& page, platform::EditControl* field,
                            const std::function<void()>& keys) {
    const Page& other = &page == &m_pages[0] ? m_pages[1] : m_pages[0];
    const std::vector<QString> otherBefore = AllTexts(other);
    const std::vector<QString> before = EntryTexts(page);
    const std::size_t boxes = messages.boxes.size();
    keys();
    EXPECT_TRUE(AllTexts(other) == otherBefore) << "keys on one page change nothing on the other";
    const std::vector<QString> shown = NewBoxes(boxes);
    for (const QString& box : shown) EXPECT_EQ(box, page.rules->limitMessage);
    m_counts["roll-back messages"] += static_cast<long>(shown.size());
    if (EntryTexts(page) == before && shown.empty()) return;

    // The page recalculated: its power is within the limit unless the roll-back ran out
    // of characters, and the caret stands at the end of the focused field. A page can stay
    // above its limit: shortening a pasted negative voltage raises the power, down to the
    // empty field; then every entry typed into is rolled back to nothing.
    page.recalculatedWhileShown = true;
    const double power = calc::ReadLeadingDecimal(Utf8(*page.dialog, ids::kIdcPower));
    EXPECT_TRUE(power <= page.rules->limit || field->text().isEmpty())
        << "power " << power << " above " << page.rules->limit << " with "
        << field->text().toStdString() << " in " << field->objectName().toInt();
    if (power > page.rules->limit) ++m_counts["roll-backs that emptied the field, still over"];
    EXPECT_EQ(platform::GetFocus(), field);
    EXPECT_EQ(field->cursorPosition(), field->text().size()) << "caret at the end";
    EXPECT_FALSE(field->hasSelectedText());
}

void RandomSession::CheckAll() {
    for (Page& page : m_pages) {
        CheckEntries(page);
        CheckResults(page);
    }
    if (Page* shown = ShownPage(); shown != nullptr && shown->recalculatedWhileShown) {
        if (shown == &m_pages[0]) {
            ExpectMainsConsistent();
        } else {
            ExpectPulseConsistent();
        }
    }
    const QString title = platform::ApplicationTitle();
    for (; m_boxesSeen < messages.boxes.size(); ++m_boxesSeen) {
        EXPECT_EQ(messages.boxes[m_boxesSeen].caption, title);
    }
}

void RandomSession::CheckEntries(Page& page) {
    for (const EntryField& entry : page.rules->entries) {
        const platform::EditControl* edit = Edit(*page.dialog, entry.id);
        if (edit == nullptr) continue;
        if (entry.rule == EntryRule::kDigitsWhenTyped && AllDigits(edit->text())) {
            page.mayHoldPasted.erase(entry.id);
        }
        const std::string violation =
            EntryViolation(entry, *edit, page.mayHoldPasted.count(entry.id) != 0);
        EXPECT_TRUE(violation.empty())
            << "page " << page.dialog->Id() << " field " << entry.id << " " << violation << ": \""
            << edit->text().toStdString() << "\"";
    }
}

void RandomSession::CheckResults(const Page& page) {
    for (const ResultField& result : page.rules->results) {
        const QString text = test_controls::TextOf(test_controls::Control(*page.dialog, result.id));
        EXPECT_TRUE(IsResultText(text, result.form))
            << "page " << page.dialog->Id() << " result " << result.id << " shows \""
            << text.toStdString() << "\"";
    }
}

void RandomSession::CheckReport(const Page& page, const RecordingDevice& printed) {
    EXPECT_EQ(printed.events, kOnePage);
    if (!page.recalculatedWhileShown) return;
    EXPECT_EQ(printed.texts, ReportOfEntriesOnScreen(dlg, &page == &m_pages[0]))
        << "the printed report is the report of the entries on screen";
}

void RandomSession::Print() {
    const bool hasPrinter = Chance(m_random, 90);
    const bool confirms = Chance(m_random, 85);
    const bool toRecorder = Chance(m_random, 70);
    Announce(std::string("print: ") + (hasPrinter ? "" : "no printer, ") +
             (confirms ? "user confirms, " : "user cancels, ") +
             (toRecorder ? "recording printer" : "real printer context writing PDF"));
    ++m_counts["print commands"];
    m_printer->Prepare(hasPrinter, confirms, toRecorder);
    Page* shown = ShownPage();
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    Choose(ids::kCmdFilePrint);
    EXPECT_TRUE(Take() == before) << "printing changes no text";

    const std::vector<QString> shownBoxes = NewBoxes(boxes);
    if (shown == nullptr || !hasPrinter) {
        EXPECT_EQ(shownBoxes,
                  std::vector<QString>{shown == nullptr ? kNothingToPrint : kNoPrinter});
        EXPECT_FALSE(m_printer->DialogShown());
        return;
    }
    EXPECT_TRUE(shownBoxes.empty());
    EXPECT_TRUE(m_printer->DialogShown());
    if (!confirms) {
        EXPECT_TRUE(m_printer->Recorded().events.empty());
        return;
    }
    if (toRecorder) {
        ++m_counts["jobs printed on the recording printer"];
        CheckReport(*shown, m_printer->Recorded());
    } else {
        ++m_counts["jobs printed to PDF through the printer context"];
        EXPECT_EQ(PdfProblem(m_printer->LastFile()), "");
    }
}

void RandomSession::SavePdf() {
    const std::uint32_t k = Below(m_random, 100);
    const auto answer = k < 85   ? SessionPrinter::SaveAnswer::kNewFile
                        : k < 95 ? SessionPrinter::SaveAnswer::kCancel
                                 : SessionPrinter::SaveAnswer::kUnwritable;
    Announce(std::string("save the report as PDF: ") +
             (answer == SessionPrinter::SaveAnswer::kNewFile  ? "a new file"
              : answer == SessionPrinter::SaveAnswer::kCancel ? "cancelled"
                                                              : "a folder that does not exist"));
    ++m_counts["PDF exports"];
    m_printer->PrepareSave(answer);
    const bool pageShown = ShownPage() != nullptr;
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    Choose(ids::kCmdSaveReportPdf);
    EXPECT_TRUE(Take() == before) << "saving a report changes no text";

    const std::vector<QString> shownBoxes = NewBoxes(boxes);
    if (!pageShown) {
        EXPECT_EQ(shownBoxes, std::vector<QString>{kNothingToPrint});
        return;
    }
    switch (answer) {
        case SessionPrinter::SaveAnswer::kNewFile:
            EXPECT_TRUE(shownBoxes.empty());
            EXPECT_EQ(PdfProblem(m_printer->LastFile()), "");
            ++m_counts["PDF files written"];
            break;
        case SessionPrinter::SaveAnswer::kCancel:
            EXPECT_TRUE(shownBoxes.empty());
            break;
        case SessionPrinter::SaveAnswer::kUnwritable:
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_TRUE(shownBoxes[0].startsWith(kPdfNotWritten)) << shownBoxes[0].toStdString();
            break;
    }
}

std::string RandomSession::Summary() const {
    std::string out;
    for (const auto& [what, count] : m_counts) {
        out += "  " + std::to_string(count) + " " + what + "\n";
    }
    out += "  " + std::to_string(messages.boxes.size()) + " message boxes in all\n";
    return out;
}
