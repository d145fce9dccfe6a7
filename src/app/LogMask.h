#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class Amf;
}

// Secrets never reach the in-game log: the log viewer shows it, its save
// prints it and bug reports carry it. Every place that logs a form, a
// command, a reply, the command line or typed text passes it through these
// first.
namespace Vesku {
namespace Log {

// What a secret value is logged as.
const std::string& maskedValue();

// Names whose values are secrets: "password", "token", "resetCode", "key",
// "mobileToken", "bugReportToken" (in any letter case), every name that
// contains "password" and every cookie the server sets ("setCookie[...]").
bool isSecretKey(const std::string& name);
bool isSecretName(std::string_view name);

// The value, or the mask when the name is a secret's.
std::string maskValue(const std::string& name, const std::string& value);

// A copy of an AMF value with the value of every member that has a secret
// name, at any depth, replaced by the mask text.
core::Amf maskSecrets(const core::Amf& value);

// The capped log text (core::Amf::logText) of the value with its secrets
// masked as maskSecrets masks them, written straight from the value: the
// text is the one of the masked copy, without making the copy.
std::string maskedLogText(const core::Amf& value);
std::string maskedLogText(const core::Amf& value, size_t maxBytes);

// The command line with the value of every "token=" (up to a semicolon, a
// line feed or the end) and of the cookie options "--account=" and "--user="
// (up to a blank, comma, semicolon, line feed or the end) replaced by the
// mask; the keys are found in any letter case.
std::string maskCommandLine(const std::string& text);

// A received body that could not be decoded, for a log line: its size, and
// only when it is plain text (an error page, say) a prefix of at most
// maxPrefix bytes in which every "name=value" or "name: value" of a secret
// name and every cookie header value is masked. Binary bytes are never
// shown: a cut AMF reply still carries the keys and cookies it would have
// set.
std::string describeUndecodable(const uint8_t* data, size_t size, size_t maxPrefix = 128);

// Typed text is logged by its length only.
std::string describeTypedText(const std::string& text);

} // namespace Log
} // namespace Vesku
