#pragma once
// A small dialog of the tests' own: edits of every style, a static, a frame, an OK button
// and a page inside; the dialog logs every signal of its edits.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace test_dialogs {

inline constexpr int kIddDialog = 900;
inline constexpr int kIddPage = 901;

inline constexpr int kIdcDigits = 1001;    // digit-only, does not scroll
inline constexpr int kIdcNoScroll = 1002;  // any character, does not scroll; drops an "x"
inline constexpr int kIdcScrolls = 1003;   // any character, scrolls
inline constexpr int kIdcStatic = 1004;
inline constexpr int kIdcFrame = 1005;
inline constexpr int kIdcPageEdit = 1101;

struct Notification {
    char kind;  // 'U' update, 'C' change
    int id;
    std::string text;  // the edit's text when the notification arrived
    bool operator==(const Notification&) const = default;
};

class TestPage : public platform::Dialog {
public:
    TestPage();

protected:
    bool OnInitDialog() override;
};

class TestDialog : public platform::Dialog {
public:
    TestDialog();

    bool OnInitDialog() override;

    std::vector<Notification> log;
    TestPage page;

private:
    void OnUpdate(unsigned id);
    void OnChange(unsigned id);
};

// Lets gtest print a notification.
void PrintTo(const Notification& notification, std::ostream* out);

}  // namespace test_dialogs
