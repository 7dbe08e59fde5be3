#include "cli/json_output.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

Json WindingJson(const std::string& turns, const std::string& wire) {
    Json winding = Json::object();
    winding["turns"] = turns;
    winding["wire"] = wire;
    return winding;
}

Json RowsJson(const calc::RowResults& rows) {
    Json windings = Json::array();
    for (int row = 0; row < calc::kWindingRows; ++row) {
        const calc::RowResultTexts texts = RowTexts(rows, row);
        windings.push_back(WindingJson(texts.turns, texts.wire));
    }
    return windings;
}

Json MainsJson(const calc::MainsPageTexts& texts) {
    Json json = Json::object();
    json["page"] = designfile::kMainsPageName;
    json["power"] = texts.power;
    json["core"] = texts.coreSection;
    json["primary"] = WindingJson(texts.primaryTurns, texts.primaryWire);
    json["windings"] = RowsJson(texts.rows);
    json["overLimit"] = texts.overLimit;
    return json;
}

Json PulseJson(const calc::PulsePageTexts& texts) {
    Json json = Json::object();
    json["page"] = designfile::kPulsePageName;
    json["usedPower"] = texts.usedPower;
    json["overallPower"] = texts.overallPower;
    json["primary"] = WindingJson(texts.primaryTurns, texts.primaryWire);
    json["windings"] = RowsJson(texts.rows);
    json["ringTooSmall"] = texts.ringTooSmall;
    json["overLimit"] = texts.overLimit;
    return json;
}

}  // namespace

nlohmann::ordered_json ResultsToJson(const designfile::DesignResults& results) {
    if (const auto* mains = std::get_if<calc::MainsPageTexts>(&results)) return MainsJson(*mains);
    return PulseJson(std::get<calc::PulsePageTexts>(results));
}

nlohmann::ordered_json ErrorToJson(std::string_view message) {
    Json json = Json::object();
    json["error"] = message;
    return json;
}

std::string DumpJsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cli
