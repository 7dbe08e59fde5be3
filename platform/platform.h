#pragma once
// The windowing layer over Qt Widgets: dialogs built from templates in dialog units,
// controls found by identifier, edits whose signals run synchronously and nest, menus
// whose actions the windows connect, the message box, fonts by face name, the main
// window and the help viewer, and printing on pages measured in 0.1 mm. It may use Qt
// and the standard library; it knows nothing of transformers.

#include "platform/application.h"   // IWYU pragma: export
#include "platform/canvas.h"        // IWYU pragma: export
#include "platform/dialog.h"        // IWYU pragma: export
#include "platform/edit_control.h"  // IWYU pragma: export
#include "platform/fonts.h"         // IWYU pragma: export
#include "platform/help_viewer.h"   // IWYU pragma: export
#include "platform/ids.h"           // IWYU pragma: export
#include "platform/menu.h"          // IWYU pragma: export
#include "platform/message_box.h"   // IWYU pragma: export
#include "platform/page_canvas.h"   // IWYU pragma: export
#include "platform/pdf_document.h"  // IWYU pragma: export
#include "platform/printer.h"       // IWYU pragma: export
#include "platform/program_help.h"  // IWYU pragma: export
#include "platform/resources.h"     // IWYU pragma: export
#include "platform/window.h"        // IWYU pragma: export
