#include "Scenario.h"

#include "Json.h"

#include <fstream>
#include <sstream>

namespace localserver {

namespace {
const char* const kBuiltInScenario = R"JSON({
  "accounts": [
    {
      "email": "player@tarvenor.local",
      "password": "secret",
      "users": [
        {"uid": 1001, "nick": "Странник", "level": 5, "gender": 1, "kind": 1, "shard": "local",
         "rank": 1, "rank2": 0, "flags": 0, "access": 0, "loginTime": 0}
      ]
    }
  ],
  "shard": {"code": "local", "description": "Local test shard", "nick": "Local",
            "title": "Local server", "langs": 31},
  "env": 1,
  "lang": "ru",
  "enterEvents": [],
  "replies": {},
  "pushes": [],
  "fault": "none"
})JSON";
} // namespace

std::string Scenario::fault() const
{
    std::string f = doc["fault"].toString();
    return f.empty() ? "none" : f;
}

Scenario Scenario::builtIn()
{
    Scenario s;
    std::string error;
    parseJson(kBuiltInScenario, s.doc, error);
    return s;
}

bool Scenario::load(const std::string& path, Scenario& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    core::Amf doc;
    if (!parseJson(ss.str(), doc, error))
        return false;
    if (!doc.isArray()) {
        error = "a scenario is a JSON object";
        return false;
    }
    out = builtIn();
    for (const auto& m : doc.members())
        out.doc[m.first] = m.second;
    return true;
}

} // namespace localserver
