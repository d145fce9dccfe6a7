#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gameswf {

// The player's byte text. Up to 23 bytes live inline in the 24-byte record
// (the last byte holds 23 minus the length, so it is the terminator of a
// 23-byte text); longer texts live in a heap buffer whose capacity is the
// smallest multiple of 16 above the length (the record's last byte is then
// 0xFF). The text is always zero-terminated. Lengths count bytes; texts
// compare by length and bytes.
class swf_string {
public:
    static constexpr int k_inline_capacity = 23;

    swf_string();
    swf_string(const char* text);
    swf_string(const char* text, int length);
    swf_string(std::string_view text);
    swf_string(const std::string& text);
    swf_string(const swf_string& other);
    swf_string(swf_string&& other) noexcept;
    ~swf_string();

    swf_string& operator=(const swf_string& other);
    swf_string& operator=(swf_string&& other) noexcept;
    swf_string& operator=(const char* text);
    swf_string& operator=(std::string_view text);
    swf_string& operator=(const std::string& text);

    int length() const;
    int size() const { return length(); }
    bool empty() const { return length() == 0; }
    const char* c_str() const;
    const char* data() const { return c_str(); }
    char* data();
    char operator[](int index) const { return c_str()[index]; }
    char& operator[](int index) { return data()[index]; }
    const char* begin() const { return c_str(); }
    const char* end() const { return c_str() + length(); }
    std::string_view view() const { return std::string_view(c_str(), size_t(length())); }
    std::string str() const { return std::string(view()); }

    // Makes the text n bytes long (n below 0 counts as 0), keeping the first
    // min(n, old length) bytes; new bytes are 0. Every change of length goes
    // through here.
    void set_length(int n);
    void resize(int n) { set_length(n); }
    void clear() { set_length(0); }
    // Bytes the heap buffer holds (the terminator included), 0 when inline.
    int capacity() const;
    bool is_heap() const;

    swf_string& append(const char* text, int length);
    swf_string& operator+=(const swf_string& other) { return append(other.c_str(), other.length()); }
    swf_string& operator+=(const char* text);
    swf_string& operator+=(std::string_view text) { return append(text.data(), int(text.size())); }
    swf_string& operator+=(char c) { return append(&c, 1); }

    // The bytes from index (clamped to the text) for at most count bytes;
    // count below 0 means to the end.
    swf_string substr(int index, int count = -1) const;
    // First index of the byte or text at or after from, -1 when absent.
    int find(char c, int from = 0) const;
    int find(std::string_view text, int from = 0) const;

    // ASCII case mapping; other bytes stay as they are.
    swf_string to_lower() const;
    swf_string to_upper() const;
    // Count of UTF-8 characters (as the player decodes them).
    int utf8_length() const;

    // Byte order, then length: a prefix sorts first.
    int compare(std::string_view other) const;
    // As compare, with ASCII letters folded to lower case.
    static int compare_nocase(std::string_view a, std::string_view b);
    static bool equals_nocase(std::string_view a, std::string_view b);
    // The player's text hashes: h = 5381, then for each byte from the last to
    // the first h = (h * 33) XOR byte, in 32 bits; the case-insensitive one
    // lower-cases each byte first.
    static uint32_t hash(std::string_view text);
    static uint32_t hash_nocase(std::string_view text);

private:
    char* heap_buffer() const;
    int32_t heap_length() const;
    int32_t heap_capacity() const;
    void set_heap(int32_t length, char* buffer, int32_t capacity);
    unsigned char marker() const { return static_cast<unsigned char>(m_local[23]); }
    void assign(const char* text, int length);

    char m_local[24];
};

inline bool operator==(const swf_string& a, const swf_string& b)
{
    return a.length() == b.length() && a.view() == b.view();
}
inline bool operator!=(const swf_string& a, const swf_string& b) { return !(a == b); }
inline bool operator==(const swf_string& a, const char* b) { return a.view() == std::string_view(b ? b : ""); }
inline bool operator!=(const swf_string& a, const char* b) { return !(a == b); }
inline bool operator==(const char* a, const swf_string& b) { return b == a; }
inline bool operator!=(const char* a, const swf_string& b) { return !(b == a); }
inline bool operator<(const swf_string& a, const swf_string& b) { return a.compare(b.view()) < 0; }
inline bool operator>(const swf_string& a, const swf_string& b) { return b < a; }
inline bool operator<=(const swf_string& a, const swf_string& b) { return !(b < a); }
inline bool operator>=(const swf_string& a, const swf_string& b) { return !(a < b); }

swf_string operator+(const swf_string& a, const swf_string& b);
swf_string operator+(const swf_string& a, const char* b);

// Hash and equality for maps keyed by text, case-sensitive and not.
struct swf_string_hash {
    size_t operator()(const swf_string& s) const { return swf_string::hash(s.view()); }
};
struct swf_string_hash_nocase {
    size_t operator()(const swf_string& s) const { return swf_string::hash_nocase(s.view()); }
};
struct swf_string_equal_nocase {
    bool operator()(const swf_string& a, const swf_string& b) const
    {
        return swf_string::equals_nocase(a.view(), b.view());
    }
};

}  // namespace gameswf

template <>
struct std::hash<gameswf::swf_string> {
    size_t operator()(const gameswf::swf_string& s) const { return gameswf::swf_string::hash(s.view()); }
};
