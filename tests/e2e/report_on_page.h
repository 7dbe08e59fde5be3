#pragma once
// A report read back from a PDF and held against the lines the report drew: each slot one
// line of the page, in order, with its words, at its distance below the title and at its
// left edge (or centred), within half a millimetre.

#include <string>
#include <vector>

#include <QString>

#include "tests/print/recording_canvas.h"

// Every word, and every place.
void ExpectReportOnPage(const QString& pdf, const std::vector<DrawnLine>& report);

// Letters only, for the PDF that cups-pdf makes: it goes through PostScript and back, and
// Ghostscript turns some digits and stops into bitmap glyphs that have no text any more.
// The letters keep theirs, so each line is compared by its letters, and placed by them.
void ExpectLettersOnPage(const QString& pdf, const std::vector<DrawnLine>& report);

// One page, A4, not rotated.
void ExpectOnePageA4Portrait(const QString& pdf);
