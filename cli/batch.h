#pragma once
// Many designs as JSON lines.

#include <istream>
#include <ostream>

// One design a line in, one JSON line out for every line, in order and flushed at once; a bad
// line gets {"error": "line N: ..."} and the rest go on. kExitBadInput if any line was bad.
int RunBatch(std::istream& in, std::ostream& out);
