#include "Scenario.h"

#include "Json.h"

#include <fstream>
#include <sstream>

namespace localserver {

namespace {
// The character wears the generated world's mail (template 41, body slot,
// mask 8), helm (42, head, mask 1, hiding the hair) and one-handed sword
// (43, right hand, mask 2): its figure is dressed from their packages.
const char* const kBuiltInScenario = R"JSON({
  "accounts": [
    {
      "email": "player@tarvenor.local",
      "password": "secret",
      "users": [
        {"uid": 1001, "nick": "Странник", "level": 5, "gender": 1, "kind": 1, "shard": "local",
         "rank": 1, "rank2": 0, "flags": 0, "access": 0, "loginTime": 0},
        {"uid": 1002, "nick": "Мореход", "level": 12, "gender": 0, "kind": 2, "shard": "local2",
         "rank": 2, "rank2": 0, "flags": 0, "access": 0, "loginTime": 0}
      ]
    }
  ],
  "shard": {"code": "local", "description": "Local test shard", "nick": "Local",
            "title": "Local server", "langs": 31},
  "env": 1,
  "lang": "ru",
  "extraShards": [
    {"code": "local2", "description": "Second local test shard", "nick": "Local 2",
     "title": "Local server 2", "langs": 31}
  ],
  "enterEvents": [
    {"evt": "userInfo", "userState": true, "id": 1001, "nick": "Странник", "level": 5, "kind": 1,
     "gender": 1, "trend": 1, "exp": 120, "money": {"1": 1500, "2": 25},
     "skills": {"beltSize": 40, "moroksBeltSize": 10, "maxHp": 120},
     "items": {
       "9001": {"id": "9001", "itemTplId": 3, "place": {"bag": 4, "belt": 2}},
       "9002": {"id": "9002", "itemTplId": 7, "place": {"bag": 1, "belt": 1}},
       "9003": {"id": "9003", "itemTplId": 12, "place": {"bag": 5}},
       "9004": {"id": "9004", "itemTplId": 15, "place": {"bag": 2, "moroksBelt": 1}},
       "9011": {"id": "9011", "itemTplId": 41, "place": {"slots": 1}, "slot": 8},
       "9012": {"id": "9012", "itemTplId": 42, "place": {"slots": 1}, "slot": 1},
       "9013": {"id": "9013", "itemTplId": 43, "place": {"slots": 1}, "slot": 2}
     },
     "customData": {
       "beltArticles": {"0": 3, "1": 7},
       "linkedArticles": {"0": 12, "1": 3},
       "moroksBeltArticles": {"0": 15},
       "bottomPanelSettingsMobile": {"sliderLeftX": 600, "sliderRightX": 900, "belt": "belt",
                                     "linked": "linked"},
       "globalSettings": {"lockChat": false, "normalChatHeight": 30, "bagOpen": true, "persOpen": true}
     }}
  ],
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
