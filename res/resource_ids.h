#pragma once
// The numbers of the program's resources, commands and controls.

namespace res {

// Dialog templates.
inline constexpr int kIddAbout = 100;
inline constexpr int kIddMain = 102;
inline constexpr int kIddMainsPage = 134;
inline constexpr int kIddPulsePage = 135;

inline constexpr int kMenuMain = 129;

// Icons.
inline constexpr int kIconMain = 137;
inline constexpr int kIconRingWarning = 139;
inline constexpr int kIconAbout = 140;

// Strings.
inline constexpr unsigned kIdsAboutItem = 101;  // the About item of the system menu
inline constexpr unsigned kIdsMainsTitle = 201;
inline constexpr unsigned kIdsPulseTitle = 202;
inline constexpr unsigned kIdsNothingToPrint = 203;
inline constexpr unsigned kIdsMainsHelp = 204;
inline constexpr unsigned kIdsPulseHelp = 205;
inline constexpr unsigned kIdsMainsPowerLimit = 206;
inline constexpr unsigned kIdsPulsePowerLimit = 207;

// Menu commands (printing and help use the standard numbers of platform/ids.h).
inline constexpr unsigned kCmdExit = 32774;
inline constexpr unsigned kCmdMainsTransformer = 32775;
inline constexpr unsigned kCmdPulseTransformer = 32776;
inline constexpr unsigned kCmdAbout = 32779;
inline constexpr unsigned kCmdSaveReportPdf = 32780;
inline constexpr unsigned kCmdOpenDesign = 32781;
inline constexpr unsigned kCmdSaveDesign = 32782;

// The system-menu item that opens the About box.
inline constexpr unsigned kIdmAboutBox = 0x10;

// Controls of the main window.
inline constexpr int kIdcPrompt = 1068;

}  // namespace res
