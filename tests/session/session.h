#pragma once
// The random session: the real main window driven by one seeded action after another,
// each followed by the checks of what the program must keep.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "tests/session/field_rules.h"
#include "tests/session/session_printer.h"
#include "tests/session/session_texts.h"
#include "tests/ui/page_fixture.h"

class RandomSession : public PageFixture {
protected:
    void Start(std::uint32_t seed);
    // Runs one action and its checks; returns what it did. announce sees the description
    // before the action runs.
    std::string Step(const std::function<void(const std::string&)>& announce);
    // What the session did, one kind of action a line.
    std::string Summary() const;

private:
    struct Page {
        platform::Dialog* dialog;
        const PageRules* rules;
        // Once the page has recalculated while shown, its results match its entries.
        bool recalculatedWhileShown = false;
        // Digit-only fields that a paste, undo or redo reached since they held only digits.
        std::set<int> mayHoldPasted;
    };
    // Every control's text on both pages, and the window's title.
    struct Snapshot {
        std::vector<QString> texts;
        QString title;
        bool mainsShown;
        bool pulseShown;
        bool operator==(const Snapshot&) const = default;
    };

    // The actions.
    void Click(Page& page);
    void TypeKey(Page& page, platform::EditControl* field);
    void CommitInputMethod(Page& page, platform::EditControl* field);
    void EditKey(Page& page, platform::EditControl* field);
    void PasteInto(Page& page, platform::EditControl* field);
    void UndoOrRedo(Page& page, platform::EditControl* field);
    void CutOrCopy(Page& page, platform::EditControl* field);
    void ContextMenuItem(Page& page, platform::EditControl* field);
    void TabKey(platform::EditControl* field);
    void EnterOrEscape(Page& page, platform::EditControl* field);
    void SwitchPage();
    void AboutBox();
    void Help();
    void Print();
    void SavePdf();
    void Idle();

    // A key action on the focused field: sends it, then checks the roll-back and caret.
    void OnField(Page& page, platform::EditControl* field, const std::function<void()>& keys);

    Page* ShownPage();
    // The focused entry of the shown page, or null.
    platform::EditControl* FocusedField(const Page& page) const;
    void MakeMainWindowActive();
    Snapshot Take() const;
    // Every control's text on the page.
    std::vector<QString> AllTexts(const Page& page) const;
    std::vector<QString> EntryTexts(const Page& page) const;
    std::vector<QString> NewBoxes(std::size_t from) const;

    // The checks after every action.
    void CheckAll();
    void CheckEntries(Page& page);
    void CheckResults(const Page& page);
    void CheckReport(const Page& page, const RecordingDevice& printed);

    // Names the action before it runs.
    void Announce(std::string what);

    SessionRandom m_random;
    std::array<Page, 2> m_pages{};
    std::unique_ptr<SessionPrinter> m_printer;
    std::string m_what;
    std::function<void(const std::string&)> m_announce;
    std::map<std::string, long> m_counts;
    std::size_t m_boxesSeen = 0;
};
