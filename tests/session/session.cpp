#include "tests/session/session.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>

#include "app/calc_app.h"
#include "platform/help_viewer.h"
#include "platform/ids.h"
#include "tests/platform/modal_probe.h"

namespace {

using ids::kRowControls;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Editing and caret keys, Backspace most often, as people correct what they typed.
const Key kEditKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    {Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left"},
    {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
    {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
};

// The key code a keyboard sends with a character: its upper case for the basic plane.
Qt::Key KeyOf(const QString& text) {
    const QList<uint> points = text.toUcs4();
    if (points.size() != 1 || points.front() > 0xffff) return Qt::Key_unknown;
    return static_cast<Qt::Key>(QChar(static_cast<char16_t>(points.front())).toUpper().unicode());
}

// A text for the action log: short, with what is not printable ASCII escaped.
std::string Shown(const QString& text) {
    std::string out = "\"";
    const QString start = text.left(24);
    for (const QChar c : start) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            out += static_cast<char>(c.unicode());
        } else {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c.unicode()));
            out += escaped;
        }
    }
    out += text.size() > start.size() ? "...\"" : "\"";
    if (text.size() > start.size()) out += " (" + std::to_string(text.size()) + " chars)";
    return out;
}

std::string Id(const platform::EditControl* field) {
    return std::to_string(field->objectName().toInt());
}

}  // namespace

void RandomSession::Start(std::uint32_t seed) {
    m_random.seed(seed);
    m_pages[0] = Page{&dlg.m_mainsPage, &MainsRules(), false, {}};
    m_pages[1] = Page{&dlg.m_pulsePage, &PulseRules(), false, {}};
    m_printer = std::make_unique<SessionPrinter>();
}

std::string RandomSession::Step(const std::function<void(const std::string&)>& announce) {
    m_what.clear();
    m_announce = announce;
    Page* shown = ShownPage();
    platform::EditControl* field = shown != nullptr ? FocusedField(*shown) : nullptr;
    const std::uint32_t k = Below(m_random, 1000);
    if (k < 940 && shown == nullptr) {
        // With no page shown, the keys have nowhere to go: the user picks a page.
        SwitchPage();
    } else if (k < 940 && field == nullptr) {
        Click(*shown);
    } else if (k < 70) {
        Click(*shown);
    } else if (k < 520) {
        TypeKey(*shown, field);
    } else if (k < 535) {
        CommitInputMethod(*shown, field);
    } else if (k < 745) {
        EditKey(*shown, field);
    } else if (k < 800) {
        PasteInto(*shown, field);
    } else if (k < 815) {
        UndoOrRedo(*shown, field);
    } else if (k < 825) {
        CutOrCopy(*shown, field);
    } else if (k < 830) {
        ContextMenuItem(*shown, field);
    } else if (k < 855) {
        TabKey(field);
    } else if (k < 862) {
        EnterOrEscape(*shown, field);
    } else if (k < 940) {
        Idle();
    } else if (k < 965) {
        SwitchPage();
    } else if (k < 971) {
        AboutBox();
    } else if (k < 977) {
        Help();
    } else if (k < 991) {
        Print();
    } else {
        SavePdf();
    }
    CheckAll();
    return m_what;
}

void RandomSession::Announce(std::string what) {
    m_what = std::move(what);
    if (m_announce) m_announce(m_what);
}

void RandomSession::Click(Page& page) {
    // Mostly the supply and the first rows, where the numbers grow; any entry otherwise.
    std::vector<int> ids;
    if (Chance(m_random, 60)) {
        ids.push_back(ids::kIdcSupply);
        for (int i = 0; i < 3; ++i) {
            ids.push_back(kRowControls[i].voltage);
            ids.push_back(kRowControls[i].current);
        }
    } else {
        for (const EntryField& entry : page.rules->entries) ids.push_back(entry.id);
    }
    platform::EditControl* field = Edit(*page.dialog, ids[Below(m_random, ids.size())]);
    const bool twice = Chance(m_random, 15);
    const QPoint at(static_cast<int>(Below(m_random, static_cast<std::uint32_t>(field->width()))),
                    field->height() / 2);
    Announce((twice ? "double-click " : "click ") + Id(field) + " at x " + std::to_string(at.x()));
    ++m_counts["clicks"];
    MakeMainWindowActive();
    if (twice) {
        QTest::mouseDClick(field, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(platform::GetFocus(), field) << "a click gives the field the focus";
}

void RandomSession::TypeKey(Page& page, platform::EditControl* field) {
    const QString text = RandomTypedText(m_random);
    Announce("type " + Shown(text) + " into " + Id(field));
    ++m_counts["typed keys"];
    OnField(page, field,
            [&] { QTest::sendKeyEvent(QTest::Click, field, KeyOf(text), text, Qt::NoModifier); });
}

void RandomSession::CommitInputMethod(Page& page, platform::EditControl* field) {
    QString text;
    for (std::uint32_t n = 1 + Below(m_random, 3); n > 0; --n) text += RandomTypedText(m_random);
    Announce("input method commits " + Shown(text) + " into " + Id(field));
    ++m_counts["input method commits"];
    OnField(page, field, [&] {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
    });
}

void RandomSession::EditKey(Page& page, platform::EditControl* field) {
    const Key& key = kEditKeys[Below(m_random, std::size(kEditKeys))];
    Announce(std::string(key.name) + " in " + Id(field));
    ++m_counts["editing and caret keys"];
    OnField(page, field, [&] { QTest::keyClick(field, key.key, key.modifiers); });
}

void RandomSession::PasteInto(Page& page, platform::EditControl* field) {
    const QString text = RandomPasteText(m_random);
    const bool shiftInsert = Chance(m_random, 20);
    Announce(std::string(shiftInsert ? "Shift+Insert " : "Ctrl+V ") + Shown(text) + " into " +
             Id(field));
    ++m_counts["pastes"];
    m_counts["pasted characters"] += text.size();
    QApplication::clipboard()->setText(text);
    page.mayHoldPasted.insert(field->objectName().toInt());
    OnField(page, field, [&] {
        if (shiftInsert) {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keySequence(field, QKeySequence::Paste);
        }
    });
}

void RandomSession::UndoOrRedo(Page& page, platform::EditControl* field) {
    const std::uint32_t which = Below(m_random, 3);
    Announce(std::string(which == 0   ? "Ctrl+Z"
                         : which == 1 ? "Ctrl+Y"
                                      : "Ctrl+Shift+Z") +
             " in " + Id(field));
    ++m_counts["undo and redo"];
    page.mayHoldPasted.insert(field->objectName().toInt());
    OnField(page, field, [&] {
        if (which == 0) {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        } else if (which == 1) {
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        } else {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
    });
}

void RandomSession::CutOrCopy(Page& page, platform::EditControl* field) {
    const bool cut = Chance(m_random, 50);
    Announce(std::string(cut ? "Ctrl+X" : "Ctrl+C") + " in " + Id(field));
    ++m_counts["cut and copy"];
    OnField(page, field,
            [&] { QTest::keyClick(field, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier); });
}

void RandomSession::ContextMenuItem(Page& page, platform::EditControl* field) {
    const char* const items[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                 "&Paste", "Delete", "Select All"};
    const QString item = QString::fromUtf8(items[Below(m_random, std::size(items))]);
    const QString clip = RandomPasteText(m_random);
    const bool pastes = item == QStringLiteral("&Paste");
    Announce("context menu of " + Id(field) + ": " + item.toStdString() +
             (pastes ? " " + Shown(clip) : std::string()));
    ++m_counts["context menu items"];
    if (pastes) QApplication::clipboard()->setText(clip);
    if (pastes || item == QStringLiteral("&Undo") || item == QStringLiteral("&Redo")) {
        page.mayHoldPasted.insert(field->objectName().toInt());
    }
    OnField(page, field, [&] {
        const QPoint at(2, field->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the field has a context menu";
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == item) chosen = action;
        }
        EXPECT_NE(chosen, nullptr) << item.toStdString();
        // Choosing an item closes the menu first, as a click on it does.
        menu->close();
        if (chosen != nullptr && chosen->isEnabled()) chosen->trigger();
    });
}

void RandomSession::TabKey(platform::EditControl* field) {
    const bool back = Chance(m_random, 30);
    Announce(std::string(back ? "Shift+Tab" : "Tab") + " from " + Id(field));
    ++m_counts["Tab"];
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    QTest::keyClick(field, back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_TRUE(Take() == before) << "moving the focus changes no text";
    EXPECT_TRUE(NewBoxes(boxes).empty());
}

void RandomSession::EnterOrEscape(Page& page, platform::EditControl* field) {
    const Key keys[] = {{Qt::Key_Return, Qt::NoModifier, "Enter"},
                        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
                        {Qt::Key_Escape, Qt::NoModifier, "Escape"}};
    const Key& key = keys[Below(m_random, std::size(keys))];
    Announce(std::string(key.name) + " in " + Id(field));
    ++m_counts["Enter and Escape"];
    Snapshot expected = Take();
    const std::size_t boxes = messages.boxes.size();
    QTest::keyClick(field, key.key, key.modifiers);
    (&page == &m_pages[0] ? expected.mainsShown : expected.pulseShown) = false;
    EXPECT_TRUE(Take() == expected) << "the page ends hidden, every text as it was";
    EXPECT_TRUE(NewBoxes(boxes).empty());
}

void RandomSession::SwitchPage() {
    const bool mains = Chance(m_random, 50);
    Announce(mains ? "menu 32775 (mains page)" : "menu 32776 (pulse page)");
    ++m_counts["page switches"];
    Snapshot expected = Take();
    const std::size_t boxes = messages.boxes.size();
    Choose(mains ? ids::kCmdMainsTransformer : ids::kCmdPulseTransformer);
    expected.mainsShown = mains;
    expected.pulseShown = !mains;
    expected.title = mains ? QStringLiteral("Расчет сетевого трансформатора (~50 Гц однофазного)")
                           : QStringLiteral("Расчет импульсного трансформатора");
    EXPECT_TRUE(Take() == expected) << "a switch changes no text";
    EXPECT_TRUE(NewBoxes(boxes).empty());
}

void RandomSession::AboutBox() {
    const std::uint32_t how = Below(m_random, 4);
    const bool fromSystemMenu = Chance(m_random, 30);
    const char* ways[] = {"OK", "Enter", "Escape", "close box"};
    Announce(std::string("About box from ") + (fromSystemMenu ? "system menu" : "menu") +
             ", closed by " + ways[how]);
    ++m_counts["About boxes"];
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    const bool opened = RunWithModal(
        [&] {
            if (fromSystemMenu) {
                dlg.SendSysCommand(16 + Below(m_random, 16));
            } else {
                Choose(ids::kCmdAbout);
            }
        },
        [](QWidget*) {},
        [how](QWidget* modal) {
            switch (how) {
                case 0:
                    QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("1")),
                                      Qt::LeftButton);
                    break;
                case 1:
                    QTest::keyClick(modal, Qt::Key_Return);
                    break;
                case 2:
                    QTest::keyClick(modal, Qt::Key_Escape);
                    break;
                default:
                    CloseWithCloseBox(modal);
                    break;
            }
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Take() == before) << "the About box changes no text";
    EXPECT_TRUE(NewBoxes(boxes).empty());
}

void RandomSession::Help() {
    const bool close = Chance(m_random, 50);
    Announce(std::string("help, then ") + (close ? "close the viewer" : "hide the viewer"));
    ++m_counts["help"];
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    Choose(ids::kCmdHelp);
    platform::HelpViewer* viewer = app.GetHelpViewer();
    EXPECT_NE(viewer, nullptr);
    if (viewer != nullptr) {
        EXPECT_TRUE(viewer->isVisible());
        // The viewer comes up as the window system shows it, before the user leaves it.
        QCoreApplication::processEvents();
        if (close) {
            viewer->close();
        } else {
            viewer->hide();
        }
    }
    MakeMainWindowActive();
    EXPECT_TRUE(Take() == before) << "help changes no text";
    EXPECT_TRUE(NewBoxes(boxes).empty());
}

void RandomSession::Idle() {
    Announce("the event loop runs: painting and whatever was posted");
    ++m_counts["idle turns of the event loop"];
    const Snapshot before = Take();
    const std::size_t boxes = messages.boxes.size();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(NewBoxes(boxes).empty());
}
