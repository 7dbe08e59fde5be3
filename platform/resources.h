#pragma once
// The program's resources as data: dialog templates, menus, strings and icons. The
// executable hands its table to the layer once at start; dialogs, menus and strings are
// then found by number, as each window class names its template.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <QIcon>
#include <QString>

namespace platform {

enum class ControlKind { kEdit, kStatic, kGroupBox, kIcon, kPushButton };

// Control styles. The values are this layer's own.
namespace style {
inline constexpr std::uint32_t kVisible = 1u << 0;
inline constexpr std::uint32_t kGroup = 1u << 1;
inline constexpr std::uint32_t kTabStop = 1u << 2;
inline constexpr std::uint32_t kBorder = 1u << 3;
inline constexpr std::uint32_t kLeft = 0;
inline constexpr std::uint32_t kCentre = 1u << 4;
inline constexpr std::uint32_t kRight = 1u << 5;
inline constexpr std::uint32_t kDigitsOnly = 1u << 6;   // edit: typed characters must be digits
inline constexpr std::uint32_t kAutoHScroll = 1u << 7;  // edit: text may grow past the width
inline constexpr std::uint32_t kNoPrefix = 1u << 8;     // static: "&" is an ordinary character
inline constexpr std::uint32_t kDefaultButton = 1u << 9;
inline constexpr std::uint32_t kCentreImage = 1u << 10;  // icon: keep the rectangle, centre it
inline constexpr std::uint32_t kTransparent = 1u << 11;
}  // namespace style

// Dialog (window) styles.
namespace dialog_style {
inline constexpr std::uint32_t kChild = 1u << 0;  // a page inside another dialog
inline constexpr std::uint32_t kPopup = 1u << 1;
inline constexpr std::uint32_t kVisible = 1u << 2;
inline constexpr std::uint32_t kCaption = 1u << 3;
inline constexpr std::uint32_t kSysMenu = 1u << 4;
inline constexpr std::uint32_t kMinimizeBox = 1u << 5;
inline constexpr std::uint32_t kModalFrame = 1u << 6;
inline constexpr std::uint32_t kAppWindow = 1u << 7;  // its own task-bar entry
inline constexpr std::uint32_t kClientEdge = 1u << 8;
}  // namespace dialog_style

inline constexpr int kNoId = -1;  // controls that nobody addresses

struct ControlTemplate {
    ControlKind kind;
    int id;
    std::string_view text;  // UTF-8
    int x, y, cx, cy;       // dialog units
    std::uint32_t style;
    int icon = 0;  // the icon resource of a ControlKind::kIcon
};

struct FontTemplate {
    std::string_view face;
    int pointSize;
    int weight = 400;  // 100 (thin) to 900 (black)
    bool italic = false;
};

struct DialogTemplate {
    int id;
    int x, y, cx, cy;  // dialog units; cx, cy are the client area
    std::string_view caption;
    FontTemplate font;
    std::uint32_t style;
    int menu;  // 0: no menu
    std::span<const ControlTemplate> controls;
};

// A pop-up's item; command 0 is a separator.
struct MenuItemTemplate {
    std::string_view text;
    unsigned command;
};

// An entry of a menu bar: a pop-up when it has items, otherwise a command of its own.
struct MenuEntryTemplate {
    std::string_view text;
    unsigned command;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::span<const MenuEntryTemplate> entries;
};

struct StringEntry {
    unsigned id;
    std::string_view text;
};

struct IconEntry {
    int id;
    std::string_view path;  // an image file, usually in the compiled-in resources (":/...")
};

// What a screen reader calls a page (it has no caption) and a control whose own text does
// not say what it is, in UTF-8; empty where the caption or the text will do.
struct AccessibleNames {
    std::string (*dialog)(int dialogId) = nullptr;
    std::string (*control)(int dialogId, const ControlTemplate& control) = nullptr;
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuTemplate> menus;
    std::span<const StringEntry> strings;
    std::span<const IconEntry> icons;
    AccessibleNames accessibleNames = {};
};

// The table stays in use until another is set; it must outlive every lookup.
void SetResources(const ResourceTable& table);

const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenu(int id);
QString LoadString(unsigned id);  // empty when there is no such string
QIcon LoadIcon(int id);           // null when there is no such icon
// Empty when the table names nothing there.
QString LoadAccessibleName(int dialogId);
QString LoadAccessibleName(int dialogId, const ControlTemplate& control);

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
