#include "cli/single_design.h"

#include "cli/json_output.h"
#include "cli/pdf_report.h"
#include "cli/table_output.h"
#include "designfile/design_file.h"
#include "designfile/file_io.h"
#include "designfile/reason_text.h"
#include "texts/user_texts.h"

namespace cli {

int RunSingleDesign(designfile::Design design, const SingleDesignOutput& output, std::ostream& out,
                    std::ostream& err) {
    // One would overwrite the other: nothing is written at all.
    if (!output.pdfPath.empty() && !output.savePath.empty() &&
        designfile::SameFile(output.pdfPath, output.savePath)) {
        ReportOneLine(err, "--save: " + designfile::ShownPath(output.savePath) +
                               " is the --pdf file " + designfile::ShownPath(output.pdfPath));
        return kExitBadInput;
    }
    if (!output.savePath.empty()) {
        if (const std::optional<designfile::DesignFault> fault = designfile::CheckDesign(design)) {
            ReportOneLine(err, fault->reason);
            return kExitBadInput;
        }
    }
    const designfile::Calculation calculation = designfile::Calculate(std::move(design));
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
        const std::optional<designfile::SystemFailure> failure = designfile::WriteFileWhole(
            output.savePath, designfile::WriteDesignFile(calculation.design));
        if (failure) {
            ReportOneLine(
                err, designfile::Filled(user_texts::design::kNotSaved,
                                        {designfile::ShownPath(output.savePath), failure->reason}));
            return kExitDesignNotSaved;
        }
    }
    if (designfile::IsOverLimit(calculation.results)) {
        err << designfile::OverLimitMessage(calculation.results) << '\n';
        return kExitOverLimit;
    }
    return kExitOk;
}

}  // namespace cli
