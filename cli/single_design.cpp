#include "cli/single_design.h"

#include "cli/json_output.h"
#include "cli/pdf_report.h"
#include "cli/table_output.h"

int RunSingleDesign(Design design, const SingleDesignOutput& output, std::ostream& out,
                    std::ostream& err) {
    const Calculation calculation = Calculate(std::move(design));
    if (output.json) {
        out << DumpJsonLine(ResultsToJson(calculation.results)) << '\n';
    } else {
        WriteTable(out, calculation);
    }
    out.flush();
    if (!output.pdfPath.empty()) {
        const std::string error = WriteReportPdf(calculation, output.pdfPath);
        if (!error.empty()) {
            err << "rivkam-calc: the PDF '" << output.pdfPath << "' was not written: " << error
                << '\n';
            return kExitPdfNotWritten;
        }
    }
    if (IsOverLimit(calculation.results)) {
        err << OverLimitMessage(calculation.results) << '\n';
        return kExitOverLimit;
    }
    return kExitOk;
}
