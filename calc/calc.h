#pragma once
// The calculation layer: reading entry texts, the entry filter's text rules, result texts,
// the mains and pulse engines, the ring check and the mappings from a page's entry texts
// to its result texts. Standard library and the table of texts only: no Qt, no windows,
// no state between calls.

#include "calc/decimal_entry_filter_pass.h"  // IWYU pragma: export
#include "calc/mains_calculator.h"           // IWYU pragma: export
#include "calc/page_mapping.h"               // IWYU pragma: export
#include "calc/pulse_calculator.h"           // IWYU pragma: export
#include "calc/result_text.h"                // IWYU pragma: export
#include "calc/ring_core_check.h"            // IWYU pragma: export
#include "calc/secondary_winding.h"          // IWYU pragma: export
