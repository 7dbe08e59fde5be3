#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/design.h"
#include "cli/single_design.h"

namespace {

constexpr const char* kProgramName = "rivkam-calc";

// The options of one page's subcommand, bound to that page's entry texts.
template <class Entries>
struct PageCommand {
    CLI::App* command = nullptr;
    Entries entries;
    std::vector<std::string> windings;
    SingleDesignOutput output;
};

CLI::Option* AddEntry(CLI::App& command, const std::string& name, std::string& text,
                      const std::string& description) {
    return command.add_option(name, text, description)->type_name("TEXT");
}

template <class Entries>
void AddRowsAndOutput(PageCommand<Entries>& page) {
    page.command
        ->add_option("--winding", page.windings,
                     "a secondary winding's voltage and current texts, split at the first ':'; "
                     "once per row, up to 12, in row order")
        ->type_name("V:I")
        ->allow_extra_args(false);
    page.command->add_flag("--json", page.output.json, "print one JSON object, not a table");
    page.command
        ->add_option("--pdf", page.output.pdfPath,
                     "also write the printed report of the page as a one-page PDF")
        ->type_name("FILE");
}

void AddMains(CLI::App& app, PageCommand<MainsEntryTexts>& mains) {
    mains.command = app.add_subcommand(std::string(kMainsPageName), "a 50 Hz mains transformer");
    AddEntry(*mains.command, "--supply", mains.entries.supply, "mains voltage, V")
        ->capture_default_str();
    AddRowsAndOutput(mains);
}

void AddPulse(CLI::App& app, PageCommand<PulseEntryTexts>& pulse) {
    pulse.command =
        app.add_subcommand(std::string(kPulsePageName), "a pulse transformer on a ferrite ring");
    PulseEntryTexts& entries = pulse.entries;
    AddEntry(*pulse.command, "--supply", entries.supply, "supply voltage, V");
    AddEntry(*pulse.command, "--saturation", entries.saturation,
             "collector-emitter saturation voltage, V")
        ->capture_default_str();
    AddEntry(*pulse.command, "--frequency", entries.frequency, "switching frequency, Hz");
    AddEntry(*pulse.command, "--induction", entries.induction, "peak induction, T");
    AddEntry(*pulse.command, "--outer", entries.outer, "ring outer diameter, mm");
    AddEntry(*pulse.command, "--inner", entries.inner, "ring inner diameter, mm");
    AddEntry(*pulse.command, "--height", entries.height, "ring height, mm");
    AddRowsAndOutput(pulse);
}

std::array<RowEntryTexts, kWindingRows> ReadWindingOptions(const std::vector<std::string>& values) {
    if (values.size() > static_cast<std::size_t>(kWindingRows)) {
        throw CLI::ValidationError("--winding", "at most " + std::to_string(kWindingRows) +
                                                    " windings, " + std::to_string(values.size()) +
                                                    " given");
    }
    std::array<RowEntryTexts, kWindingRows> rows{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::optional<RowEntryTexts> row = SplitWinding(values[i]);
        if (!row) {
            throw CLI::ValidationError("--winding",
                                       "'" + values[i] + "' is not VOLTAGE:CURRENT (no ':')");
        }
        rows[i] = std::move(*row);
    }
    return rows;
}

template <class Entries>
int RunPage(PageCommand<Entries>& page) {
    page.entries.rows = ReadWindingOptions(page.windings);
    return RunSingleDesign(std::move(page.entries), page.output, std::cout, std::cerr);
}

// One line whatever the message holds, so that scripts can read it.
void ReportBadInput(const std::string& message) {
    std::string line = std::string(kProgramName) + ": " + message;
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    std::cerr << line << '\n';
}

}  // namespace

int RunRivkamCalc(int argc, const char* const* argv) {
    CLI::App app{
        "Transformer calculations: the texts the mains or pulse page shows for one "
        "design, or for many as JSON lines (--batch).",
        kProgramName};
    app.footer(
        "Exit status: 0 done, 2 bad input, 3 over the page's power limit, 4 the PDF was not "
        "written.");
    bool batch = false;
    app.add_flag("--batch", batch,
                 "read one JSON design a line from standard input, write one JSON line each");
    PageCommand<MainsEntryTexts> mains;
    PageCommand<PulseEntryTexts> pulse;
    AddMains(app, mains);
    AddPulse(app, pulse);
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
        if (batch) {
            if (mains.command->parsed() || pulse.command->parsed()) {
                throw CLI::ValidationError("--batch", "takes no page: designs come from stdin");
            }
            return RunBatch(std::cin, std::cout);
        }
        if (mains.command->parsed()) return RunPage(mains);
        if (pulse.command->parsed()) return RunPage(pulse);
        std::cerr << app.help();
        return kExitBadInput;
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(error);  // --help
        }
        ReportBadInput(error.what());
        return kExitBadInput;
    }
}
