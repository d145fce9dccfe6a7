#include "Json.h"

#include <cmath>
#include <cstdlib>

namespace localserver {

namespace {

struct JsonReader {
    const std::string& s;
    size_t p = 0;
    std::string error;
    int depth = 0;

    void ws()
    {
        while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == '\n' || s[p] == '\r'))
            ++p;
    }

    bool fail(const std::string& what)
    {
        if (error.empty())
            error = what + " at offset " + std::to_string(p);
        return false;
    }

    static void appendUtf8(std::string& out, uint32_t cp)
    {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool hex4(uint32_t& v)
    {
        if (p + 4 > s.size())
            return fail("short \\u escape");
        v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s[p++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f') v |= uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= uint32_t(c - 'A' + 10);
            else return fail("bad \\u escape");
        }
        return true;
    }

    bool string(std::string& out)
    {
        if (p >= s.size() || s[p] != '"')
            return fail("expected a string");
        ++p;
        out.clear();
        while (p < s.size()) {
            char c = s[p++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p >= s.size())
                break;
            char e = s[p++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t cp;
                if (!hex4(cp))
                    return false;
                if (cp >= 0xD800 && cp < 0xDC00 && p + 6 <= s.size() && s[p] == '\\' && s[p + 1] == 'u') {
                    p += 2;
                    uint32_t lo;
                    if (!hex4(lo))
                        return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default: return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    bool value(core::Amf& out)
    {
        if (++depth > 200)
            return fail("nesting too deep");
        ws();
        if (p >= s.size())
            return fail("unexpected end");
        char c = s[p];
        bool ok = true;
        if (c == '{') {
            ++p;
            out = core::Amf::makeArray();
            ws();
            if (p < s.size() && s[p] == '}') {
                ++p;
            } else {
                for (;;) {
                    ws();
                    std::string name;
                    if (!string(name))
                        return false;
                    ws();
                    if (p >= s.size() || s[p] != ':')
                        return fail("expected ':'");
                    ++p;
                    if (!value(out[name]))
                        return false;
                    ws();
                    if (p < s.size() && s[p] == ',') { ++p; continue; }
                    if (p < s.size() && s[p] == '}') { ++p; break; }
                    return fail("expected ',' or '}'");
                }
            }
        } else if (c == '[') {
            ++p;
            out = core::Amf::makeArray();
            ws();
            if (p < s.size() && s[p] == ']') {
                ++p;
            } else {
                for (;;) {
                    core::Amf v;
                    if (!value(v))
                        return false;
                    out.push_back(std::move(v));
                    ws();
                    if (p < s.size() && s[p] == ',') { ++p; continue; }
                    if (p < s.size() && s[p] == ']') { ++p; break; }
                    return fail("expected ',' or ']'");
                }
            }
        } else if (c == '"') {
            std::string text;
            ok = string(text);
            out = text;
        } else if (s.compare(p, 4, "true") == 0) {
            p += 4;
            out = core::Amf(true);
        } else if (s.compare(p, 5, "false") == 0) {
            p += 5;
            out = core::Amf(false);
        } else if (s.compare(p, 4, "null") == 0) {
            p += 4;
            out.setType(core::Amf::Null);
        } else {
            const char* begin = s.c_str() + p;
            char* end = nullptr;
            double d = std::strtod(begin, &end);
            if (end == begin)
                return fail("unexpected character");
            p += size_t(end - begin);
            if (std::floor(d) == d && d >= -2147483648.0 && d <= 2147483647.0 &&
                std::string(begin, static_cast<const char*>(end)).find_first_of(".eE") == std::string::npos)
                out = core::Amf(int32_t(d));
            else
                out = core::Amf(d);
        }
        --depth;
        return ok;
    }
};

} // namespace

bool parseJson(const std::string& text, core::Amf& out, std::string& error)
{
    JsonReader r{text, 0, std::string(), 0};
    if (!r.value(out)) {
        error = r.error;
        return false;
    }
    r.ws();
    if (r.p != text.size()) {
        error = "trailing characters at offset " + std::to_string(r.p);
        return false;
    }
    return true;
}

} // namespace localserver
