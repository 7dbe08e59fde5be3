#pragma once
// Design files: one page's entry texts as UTF-8 JSON, the object of one rivkam-calc --batch
// line with a "format" member, written pretty-printed in a fixed key order so that the same
// design always gives the same bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "designfile/design.h"
#include "designfile/design_reader.h"

namespace designfile {

// "format" holds the name, '/' and the version. A later version may hold what this one
// cannot read, so it is refused; this version's files keep being read by later ones.
inline constexpr std::string_view kDesignFormatName = "vemsor-design";
inline constexpr int kDesignFormatVersion = 1;
inline constexpr std::string_view kDesignFileSuffix = ".vemsor";
inline constexpr std::string_view kDesignMimeType = "application/x-vemsor";
// Checked before parsing: a design is a few hundred bytes.
inline constexpr std::size_t kMaxDesignFileSize = 64 * 1024;

// The file's bytes: every key of the page, empty texts too, and the windings up to the last
// row holding a text.
std::string WriteDesignFile(const Design& design);

// Anything the program would not have saved is refused, with the reason: a text its field
// would not hold as typed, or a design over the page's power limit.
std::variant<Design, DesignFault> ReadDesignFile(std::string_view bytes);
std::variant<Design, DesignFault> ReadDesignFileAt(const std::string& path);

// The first text of the design that its field would not hold as typed, or the page's limit
// message when the design is over it; nothing for a design a file may hold.
std::optional<DesignFault> CheckDesign(const Design& design);

// A name for the save dialog: the page's word, the supply and the windings' voltages, a
// run of equal ones counted ("Сетевой 220-12x2.vemsor"). Only digits and points of the
// texts go in, so the name holds no '/' and no control character.
std::string SuggestedDesignFileName(const Design& design);

}  // namespace designfile
