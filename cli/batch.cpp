#include "cli/batch.h"

#include <string>

#include "cli/design.h"
#include "cli/json_output.h"
#include "designfile/design_reader.h"

int RunBatch(std::istream& in, std::ostream& out) {
    int status = kExitOk;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::variant<Design, BadLine> read = ReadDesignLine(line);
        nlohmann::ordered_json answer;
        if (auto* design = std::get_if<Design>(&read)) {
            answer = ResultsToJson(Calculate(std::move(*design)).results);
        } else {
            answer = ErrorToJson("line " + std::to_string(number) + ": " +
                                 std::get<BadLine>(read).reason);
            status = kExitBadInput;
        }
        out << DumpJsonLine(answer) << '\n' << std::flush;
    }
    return status;
}
