#pragma once

#include "network/LoginEvents.h"
#include "network/ScriptSession.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace core {
class Amf;
}

namespace Vesku {
namespace Login {

// The account the player last logged in with, as the login controller keeps
// it and "settings/authentication.amf" stores it (the characters stay in
// memory only).
struct Account {
    std::string email;
    Network::Http::CookieSet cookieSet;
    std::map<int64_t, User> userAmfLongMap;
    std::optional<std::string> guestShardCode;

    // No e-mail, no cookie and no character (the guest shard code does not
    // count): such a record is never written.
    bool isEmpty() const;
    // Each cookie replaces the one of the same name (letter case ignored) or
    // is added.
    void mergeCookies(const Network::Http::CookieSet& cookies);
    // The record's text form for the log; cookie values are masked.
    std::string describe() const;
};

} // namespace Login
} // namespace Vesku

namespace Modules {
namespace Login {

// The saved account file: writable folder + "settings/authentication.amf",
// an AMF3 object {"version": 2, "data": {"email", "cookies"},
// ["gustShardCode"], ["isShardTest": true]}. The file carries the account's
// login cookies: it is written owner-only (0600) through a temporary file
// renamed over it, so it is never seen half-written.
namespace AuthenticationFile {

std::string path();

struct ReadResult {
    enum Status {
        Unreadable,   // missing, unreadable, undecodable or with trailing bytes: left in place
        WrongVersion, // decodable with another or no version: to be removed
        Loaded,
    };
    Status status = Unreadable;
    Vesku::Login::Account account;
    // Present when the file has "isShardTest".
    std::optional<bool> isShardTest;
};

// Reads and decodes the file; logs its dump with the cookie values masked.
ReadResult read(const std::string& file);

// The document written for a record.
core::Amf document(const Vesku::Login::Account& account, bool isShardTest);
// A copy of a document with every value of "data"."cookies" masked.
core::Amf masked(const core::Amf& document);

// Writes the document (atomically, mode 0600); false when it could not be
// written, the previous file then being intact.
bool write(const core::Amf& document, const std::string& file);

// A category-0 record of the login's file handling, when logging is on; the
// text capped as every log text is.
void log(const std::string& title, const std::string& body);

// Removes the file; true when a file was removed.
bool remove(const std::string& file);

// "version" is accepted as the integer 2, a double whose integer part is 2
// or a text whose leading decimal number is 2.
bool isAcceptedVersion(const core::Amf& version);
// "isShardTest": true, a non-zero number, or a text whose leading decimal
// number is not 0.
bool readFlag(const core::Amf& value);

} // namespace AuthenticationFile
} // namespace Login
} // namespace Modules
