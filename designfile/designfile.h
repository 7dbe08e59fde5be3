#pragma once
// The design file layer: reading and writing one page's entry texts as a file, and the
// reading shared with rivkam-calc's batch lines. Uses calc and nlohmann-json only: no Qt,
// so that the program, rivkam-calc and the fuzz targets take it alike.

#include "designfile/design.h"         // IWYU pragma: export
#include "designfile/design_file.h"    // IWYU pragma: export
#include "designfile/design_keys.h"    // IWYU pragma: export
#include "designfile/design_reader.h"  // IWYU pragma: export
#include "designfile/file_io.h"        // IWYU pragma: export
