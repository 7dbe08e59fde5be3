#pragma once
// The windowing layer over Qt Widgets: dialogs whose forms make their controls in dialog
// units, edits whose signals run synchronously and nest, result labels, the system menu,
// the message box, fonts by face name, the main window and the help viewer, the system's
// printers with the print dialog, and the save dialog of a PDF. It may use Qt and the standard
// library; it knows nothing of transformers.

#include "platform/application.h"   // IWYU pragma: export
#include "platform/dialog.h"        // IWYU pragma: export
#include "platform/edit_control.h"  // IWYU pragma: export
#include "platform/file_dialogs.h"  // IWYU pragma: export
#include "platform/fonts.h"         // IWYU pragma: export
#include "platform/form_builder.h"  // IWYU pragma: export
#include "platform/help_viewer.h"   // IWYU pragma: export
#include "platform/ids.h"           // IWYU pragma: export
#include "platform/menu.h"          // IWYU pragma: export
#include "platform/message_box.h"   // IWYU pragma: export
#include "platform/printer.h"       // IWYU pragma: export
#include "platform/program_help.h"  // IWYU pragma: export
#include "platform/result_label.h"  // IWYU pragma: export
#include "platform/utf8.h"          // IWYU pragma: export
#include "platform/window.h"        // IWYU pragma: export
