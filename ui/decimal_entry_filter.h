#pragma once

#include <QString>

#include "platform/edit_control.h"

namespace ui {

// The update filter of a decimal entry field: leaves digits and at most one point, with no
// needless leading zero and no bare leading point. It rewrites the field once, with the
// text its own repeated rewrites would settle on, so a long pasted text costs one pass
// over the text and one recalculation rather than a cascade of them.
void DecimalEntryFilter(platform::EditControl* field);

// A comma typed into a decimal field arrives as a point.
QString CommaToPoint(const QString& typed);

}  // namespace ui
