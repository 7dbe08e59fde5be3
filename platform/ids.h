#pragma once
// Identifiers that belong to the windowing layer itself rather than to any one program:
// the dialog results and the system commands.

namespace platform {

// Dialog results and the commands of the two standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// System commands of a top-level window's system menu.
inline constexpr unsigned kScMinimize = 0xF020;
inline constexpr unsigned kScClose = 0xF060;
inline constexpr unsigned kScRestore = 0xF120;

// A dialog answers a help request with this base plus its number.
inline constexpr unsigned kHelpContextBase = 0x20000;

}  // namespace platform
