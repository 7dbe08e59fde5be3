#include "cli/single_design.h"

#include "cli/json_output.h"
#include "cli/pdf_report.h"
#include "cli/table_output.h"
#include "designfile/design_file.h"
#include "designfile/file_io.h"
#include "designfile/reason_text.h"
#include "texts/user_texts.h"

int RunSingleDesign(Design design, const SingleDesignOutput& output, std::ostream& out,
                    std::ostream& err) {
    // One would overwrite the other: nothing is written at all.
    if (!output.pdfPath.empty() && !output.savePath.empty() &&
        SameFile(output.pdfPath, output.savePath)) {
        ReportOneLine(err, "--save: " + ShownPath(output.savePath) + " is the --pdf file " +
                               ShownPath(output.pdfPath));
        return kExitBadInput;
    }
    if (!output.savePath.empty()) {
        if (const std::optional<DesignFault> fault = CheckDesign(design)) {
            ReportOneLine(err, fault->reason);
            return kExitBadInput;
        }
    }
    const Calculation calculation = Calculate(std::move(design));
    if (output.json) {
        out << DumpJsonLine(ResultsToJson(calculation.results)) << '\n';
    } else {
        WriteTable(out, calculation);
    }
    // Results that did not come out are not followed by files that would seem to go with them.
    if (const std::optional<int> failed = CheckOutput(out, err)) return *failed;
    if (!output.pdfPath.empty()) {
        const std::string message = WriteReportPdf(calculation, output.pdfPath);
        if (!message.empty()) {
            ReportOneLine(err, message);
            return kExitPdfNotWritten;
        }
    }
    if (!output.savePath.empty()) {
        const std::optional<SystemFailure> failure =
            WriteFileWhole(output.savePath, WriteDesignFile(calculation.design));
        if (failure) {
            ReportOneLine(err, Filled(user_texts::design::kNotSaved,
                                      {ShownPath(output.savePath), failure->reason}));
            return kExitDesignNotSaved;
        }
    }
    if (IsOverLimit(calculation.results)) {
        err << OverLimitMessage(calculation.results) << '\n';
        return kExitOverLimit;
    }
    return kExitOk;
}
