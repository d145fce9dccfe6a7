#include "core/Amf.h"
#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

using testsupport::LocalServerProcess;

namespace {

const char* const kAccountsScenario = R"JSON({
  "accounts": [
    {"email": "a@test.local", "password": "pa",
     "users": [{"uid": 1001, "nick": "Alpha", "level": 3, "kind": 1, "gender": 1, "shard": "s1", "flags": 0}]},
    {"email": "b@test.local", "password": "pb",
     "users": [{"uid": 1002, "nick": "Beta", "level": 7, "kind": 2, "gender": 2, "shard": "s2", "flags": 0}]}
  ],
  "shards": [
    {"code": "s1", "nick": "North", "title": "Northern", "description": "first", "langs": 3},
    {"code": "s2", "nick": "South", "title": "Southern", "description": "second", "langs": 17}
  ],
  "shardForLang": {"ru": "s2", "*": "s1"},
  "resetCode": "R-4242"
})JSON";

// The account script as the client reaches it, over HTTPS on loopback.
class ScriptPeer {
public:
    explicit ScriptPeer(LocalServerProcess& server) : server_(server) {}

    core::Amf post(const std::string& action, const std::string& form, const std::string& token = "",
                   const std::string& shard = "")
    {
        const std::string path = shard.empty() ? "/auth.php" : "/s/" + shard + "/auth.php";
        std::string reply;
        const long status =
            testsupport::httpsPost("https://127.0.0.1:" + std::to_string(server_.httpsPort()) + path +
                                       "?action=" + action + "&output=amf",
                                   form, server_.caFile(), token.empty() ? "" : "account=" + token, reply);
        core::Amf v;
        if (status == 200)
            v.decode(reinterpret_cast<const uint8_t*>(reply.data()), int32_t(reply.size()));
        return v;
    }

private:
    LocalServerProcess& server_;
};

size_t collectBody(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

long httpsGet(const std::string& url, const std::string& ca, std::string& body)
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

std::string nicksOf(const core::Amf& reply)
{
    std::string out;
    for (const auto& u : reply["users"].dense())
        out += u["nick"].toString() + "@" + u["shard"].toString() + " ";
    return out;
}

struct AccountsServer : ::testing::Test {
    void SetUp() override
    {
        testsupport::writeFile(dir.file("scenario.json"), kAccountsScenario);
        server = std::make_unique<LocalServerProcess>(
            std::vector<std::string>{"--scenario", dir.file("scenario.json")}, true, true);
        ASSERT_TRUE(server->running());
        peer = std::make_unique<ScriptPeer>(*server);
    }
    std::string login(const std::string& email, const std::string& password)
    {
        core::Amf r = peer->post("login", "email=" + email + "&password=" + password);
        return r["status"].toBool() ? r["setCookie[account]"].toString() : std::string();
    }

    testsupport::TempDir dir;
    std::unique_ptr<LocalServerProcess> server;
    std::unique_ptr<ScriptPeer> peer;
};


TEST_F(AccountsServer, ShardListHoldsEveryShardWithItsOwnScriptAddress)
{
    std::string body;
    ASSERT_EQ(httpsGet("https://127.0.0.1:" + std::to_string(server->httpsPort()) +
                                        "/shared/data/crossshard.amf",
                                    server->caFile(), body),
              200);
    core::Amf doc;
    doc.decode(reinterpret_cast<const uint8_t*>(body.data()), int32_t(body.size()));
    EXPECT_EQ(doc["shards"]["ru"]["s1"]["nick"].toString(), "North");
    EXPECT_EQ(doc["shards"]["en"]["s2"]["langs"].toInt(), 17);
    EXPECT_EQ(doc["shards"]["ru"]["s2"]["info_domain"].toString(),
              "127.0.0.1:" + std::to_string(server->httpsPort()) + "/s/s2");
    EXPECT_EQ(doc["shards"]["ru"]["s2"]["game_domain"].toString(), doc["shards"]["ru"]["s2"]["info_domain"].toString());
    EXPECT_EQ(doc["shardForLang"]["ru"].toString(), "s2");
    EXPECT_EQ(doc["shardForLang"]["*"].toString(), "s1");
}

TEST_F(AccountsServer, CreateUserAddsTheCharacterOnTheAddressedShard)
{
    const std::string token = login("a%40test.local", "pa");
    ASSERT_FALSE(token.empty());
    core::Amf r = peer->post("createUser", "nick=Gamma&kind=2&gender=1", token, "s2");
    ASSERT_TRUE(r["status"].toBool()) << r["error"].toString();
    EXPECT_FALSE(r["key"].toString().empty()); // answered like "enter"
    EXPECT_EQ(nicksOf(r), "Alpha@s1 Gamma@s2 ");

    struct Refused {
        const char* form;
        const char* token;
        const char* error;
    } refusals[] = {
        {"nick=Beta&kind=1&gender=1", "own", "Это имя уже занято"}, // another account's nick
        {"nick=&kind=1&gender=1", "own", "Введите имя персонажа"},
        {"nick=Delta&kind=1&gender=1", "", "Требуется авторизация"},
    };
    for (const auto& c : refusals) {
        core::Amf refused = peer->post("createUser", c.form, std::string(c.token).empty() ? "" : token);
        EXPECT_FALSE(refused["status"].toBool()) << c.form;
        EXPECT_EQ(refused["error"].toString(), c.error) << c.form;
    }
    // The state lives for the run: a new login lists the new character.
    core::Amf again = peer->post("login", "email=a%40test.local&password=pa");
    EXPECT_EQ(nicksOf(again), "Alpha@s1 Gamma@s2 ");
}

TEST_F(AccountsServer, RegistrationRefusesAUsedAddress)
{
    core::Amf fresh = peer->post("createAccount", "email=new%40test.local&password=pn");
    ASSERT_TRUE(fresh["status"].toBool());
    EXPECT_EQ(fresh["email"].toString(), "new@test.local");
    EXPECT_TRUE(fresh["users"].dense().empty());
    EXPECT_FALSE(fresh["setCookie[account]"].toString().empty());
    EXPECT_FALSE(login("new%40test.local", "pn").empty());

    core::Amf used = peer->post("createAccount", "email=a%40test.local&password=x");
    EXPECT_FALSE(used["status"].toBool());
    EXPECT_EQ(used["error"].toString(), "Этот e-mail уже зарегистрирован");
}

TEST_F(AccountsServer, GuestPlaysThenRegisters)
{
    core::Amf guest = peer->post("createGuest", "kind=2&gender=2", "", "s2");
    ASSERT_TRUE(guest["status"].toBool());
    ASSERT_EQ(guest["users"].dense().size(), 1u);
    const core::Amf& character = guest["users"].at(0);
    EXPECT_EQ(character["flags"].toInt(), 128);
    EXPECT_EQ(character["kind"].toInt(), 2);
    EXPECT_EQ(character["shard"].toString(), "s2");
    const std::string cookie = guest["setCookie[account]"].toString();
    ASSERT_FALSE(cookie.empty());

    // The guest's cookie enters the game without a uid.
    EXPECT_TRUE(peer->post("enter", "", cookie)["status"].toBool());

    core::Amf taken = peer->post("guestPostRegister", "nick=G&email=a%40test.local&password=pg", cookie);
    EXPECT_FALSE(taken["status"].toBool());
    core::Amf registered = peer->post("guestPostRegister", "nick=Hero&email=g%40test.local&password=pg", cookie);
    ASSERT_TRUE(registered["status"].toBool()) << registered["error"].toString();
    EXPECT_FALSE(registered["key"].toString().empty());
    core::Amf listed = peer->post("login", "email=g%40test.local&password=pg");
    ASSERT_TRUE(listed["status"].toBool());
    EXPECT_EQ(nicksOf(listed), "Hero@s2 ");
    EXPECT_EQ(listed["users"].at(0)["flags"].toInt(), 0);
    // A registered account is no guest any more.
    EXPECT_FALSE(
        peer->post("guestPostRegister", "nick=X&email=h%40test.local&password=p", listed["setCookie[account]"].toString())
            ["status"]
                .toBool());
}

TEST_F(AccountsServer, PasswordsChangeAndResetWithTheScenarioCode)
{
    const std::string token = login("a%40test.local", "pa");
    EXPECT_FALSE(peer->post("changePassword", "oldPassword=wrong&newPassword=p2", token)["status"].toBool());
    EXPECT_TRUE(peer->post("changePassword", "oldPassword=pa&newPassword=p2", token)["status"].toBool());
    EXPECT_TRUE(login("a%40test.local", "pa").empty());
    EXPECT_FALSE(login("a%40test.local", "p2").empty());

    EXPECT_FALSE(peer->post("getResetPasswordCode", "email=nobody%40test.local")["status"].toBool());
    EXPECT_TRUE(peer->post("getResetPasswordCode", "email=a%40test.local")["status"].toBool());
    core::Amf wrong = peer->post("confirmResetPasswordCode", "resetCode=R-0000&newPassword=p3");
    EXPECT_FALSE(wrong["status"].toBool());
    EXPECT_EQ(wrong["error"].toString(), "Неверный код");
    EXPECT_TRUE(peer->post("confirmResetPasswordCode", "resetCode=R-4242&newPassword=p3")["status"].toBool());
    EXPECT_FALSE(login("a%40test.local", "p3").empty());
    // The code is used up, and it never reaches the server's log.
    EXPECT_FALSE(peer->post("confirmResetPasswordCode", "resetCode=R-4242&newPassword=p4")["status"].toBool());
    EXPECT_EQ(server->log().find("R-4242"), std::string::npos);
}

TEST_F(AccountsServer, MergeMovesTheCharactersAndRemovesTheOtherAccount)
{
    const std::string token = login("a%40test.local", "pa");
    EXPECT_FALSE(peer->post("mergeAccount", "email=b%40test.local&password=bad", token)["status"].toBool());
    EXPECT_FALSE(peer->post("mergeAccount", "email=a%40test.local&password=pa", token)["status"].toBool());
    core::Amf merged = peer->post("mergeAccount", "email=b%40test.local&password=pb", token);
    ASSERT_TRUE(merged["status"].toBool());
    EXPECT_EQ(nicksOf(merged), "Alpha@s1 Beta@s2 ");
    EXPECT_TRUE(login("b%40test.local", "pb").empty());
}

} // namespace
