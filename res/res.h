#pragma once
// The program's resources: dialog templates, the menu, the strings and the icons, with
// the images and the help document compiled in. Every text the user sees lives here.

#include <string>

#include "platform/resources.h"
#include "res/resource_ids.h"  // IWYU pragma: export

namespace res {

// The whole table, ready for platform::SetResources.
const platform::ResourceTable& Resources();

// The help document inside the compiled-in files.
inline constexpr const char* kHelpDocument = ":/help/rivkam-help.html";
// The installed desktop entry and the icon theme's name for the program's icon.
inline constexpr const char* kDesktopEntry = "rivkam";

// The templates, each in its own file.
extern const platform::DialogTemplate kAboutDialog;
extern const platform::DialogTemplate kMainDialog;
extern const platform::DialogTemplate kMainsPageDialog;
extern const platform::DialogTemplate kPulsePageDialog;
extern const platform::MenuTemplate kMainMenu;

// What a screen reader calls the pages and the controls their texts do not name, UTF-8.
std::string DialogAccessibleName(int dialogId);
std::string ControlAccessibleName(int dialogId, const platform::ControlTemplate& control);

}  // namespace res
