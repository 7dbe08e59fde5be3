#include "cli/single_design.h"

#include <algorithm>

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
        std::string message = WriteReportPdf(calculation, output.pdfPath);
        if (!message.empty()) {
            // The program's own message box text, on one line for scripts.
            std::replace(message.begin(), message.end(), '\n', ' ');
            err << "rivkam-calc: " << message << '\n';
            return kExitPdfNotWritten;
        }
    }
    if (IsOverLimit(calculation.results)) {
        err << OverLimitMessage(calculation.results) << '\n';
        return kExitOverLimit;
    }
    return kExitOk;
}
