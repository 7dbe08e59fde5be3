#pragma once
// Many designs as JSON lines.

#include <istream>
#include <ostream>

namespace cli {

// One design a line in, one JSON line out for every line, in order and flushed at once; a bad
// line (a line longer than a design file may be, too) gets {"error": "line N: ..."} and the
// rest go on. kExitBadInput if any line was bad; kExitOutputNotWritten, told on err, at the
// first answer that could not be written, and no line is read after it.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
