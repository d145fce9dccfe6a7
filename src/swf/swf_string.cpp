#include "swf/swf_string.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "swf/swf_utf8.h"

namespace gameswf {

namespace {

constexpr unsigned char k_swf_string_heap_marker = 0xFF;

// Heap capacity for a text of n bytes: n with its four low bits cleared,
// plus 16 (room for the terminator).
int32_t swf_string_heap_capacity_for(int n)
{
    return int32_t((n & ~15) + 16);
}

unsigned char swf_string_fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

swf_string::swf_string()
{
    std::memset(m_local, 0, sizeof(m_local));
    m_local[23] = char(k_inline_capacity);
}

swf_string::swf_string(const char* text) : swf_string()
{
    if (text) {
        assign(text, int(std::min<size_t>(std::strlen(text), INT_MAX - 16)));
    }
}

swf_string::swf_string(const char* text, int length) : swf_string()
{
    if (text && length > 0) {
        assign(text, length);
    }
}

swf_string::swf_string(std::string_view text) : swf_string()
{
    assign(text.data(), int(std::min<size_t>(text.size(), INT_MAX - 16)));
}

swf_string::swf_string(const std::string& text) : swf_string(std::string_view(text)) {}

swf_string::swf_string(const swf_string& other) : swf_string()
{
    assign(other.c_str(), other.length());
}

swf_string::swf_string(swf_string&& other) noexcept
{
    std::memcpy(m_local, other.m_local, sizeof(m_local));
    std::memset(other.m_local, 0, sizeof(other.m_local));
    other.m_local[23] = char(k_inline_capacity);
}

swf_string::~swf_string()
{
    if (is_heap()) {
        std::free(heap_buffer());
    }
}

swf_string& swf_string::operator=(const swf_string& other)
{
    if (this != &other) {
        assign(other.c_str(), other.length());
    }
    return *this;
}

swf_string& swf_string::operator=(swf_string&& other) noexcept
{
    if (this != &other) {
        if (is_heap()) {
            std::free(heap_buffer());
        }
        std::memcpy(m_local, other.m_local, sizeof(m_local));
        std::memset(other.m_local, 0, sizeof(other.m_local));
        other.m_local[23] = char(k_inline_capacity);
    }
    return *this;
}

swf_string& swf_string::operator=(const char* text)
{
    *this = std::string_view(text ? text : "");
    return *this;
}

swf_string& swf_string::operator=(std::string_view text)
{
    // The text may lie inside this string's own buffer: copy it first.
    if (!text.empty() && text.data() >= c_str() && text.data() < c_str() + length() + 1) {
        swf_string copy(text);
        *this = std::move(copy);
        return *this;
    }
    assign(text.data(), int(std::min<size_t>(text.size(), INT_MAX - 16)));
    return *this;
}

swf_string& swf_string::operator=(const std::string& text)
{
    return *this = std::string_view(text);
}

void swf_string::assign(const char* text, int length)
{
    set_length(length);
    if (length > 0) {
        std::memmove(data(), text, size_t(length));
    }
}

char* swf_string::heap_buffer() const
{
    char* buffer = nullptr;
    std::memcpy(&buffer, m_local + 8, sizeof(buffer));
    return buffer;
}

int32_t swf_string::heap_length() const
{
    int32_t length = 0;
    std::memcpy(&length, m_local, sizeof(length));
    return length;
}

int32_t swf_string::heap_capacity() const
{
    int32_t capacity = 0;
    std::memcpy(&capacity, m_local + 16, sizeof(capacity));
    return capacity;
}

void swf_string::set_heap(int32_t length, char* buffer, int32_t capacity)
{
    std::memcpy(m_local, &length, sizeof(length));
    std::memcpy(m_local + 8, &buffer, sizeof(buffer));
    std::memcpy(m_local + 16, &capacity, sizeof(capacity));
    m_local[23] = char(k_swf_string_heap_marker);
}

bool swf_string::is_heap() const
{
    return marker() == k_swf_string_heap_marker;
}

int swf_string::length() const
{
    return is_heap() ? heap_length() : k_inline_capacity - marker();
}

int swf_string::capacity() const
{
    return is_heap() ? heap_capacity() : 0;
}

const char* swf_string::c_str() const
{
    return is_heap() ? heap_buffer() : m_local;
}

char* swf_string::data()
{
    return is_heap() ? heap_buffer() : m_local;
}

void swf_string::set_length(int n)
{
    // The largest length keeps the capacity arithmetic inside 32 bits.
    n = std::clamp(n, 0, INT_MAX - 16);
    if (!is_heap()) {
        int old = length();
        if (n == old) {
            return;
        }
        if (n <= k_inline_capacity) {
            if (n > old) {
                std::memset(m_local + old, 0, size_t(n - old));
            }
            m_local[23] = char(k_inline_capacity - n);
            m_local[n] = 0;
            return;
        }
        int32_t capacity = swf_string_heap_capacity_for(n);
        char* buffer = static_cast<char*>(std::malloc(size_t(capacity)));
        if (!buffer) {
            throw std::bad_alloc();
        }
        std::memcpy(buffer, m_local, size_t(old));
        std::memset(buffer + old, 0, size_t(capacity - old));
        set_heap(n, buffer, capacity);
        return;
    }
    int32_t old = heap_length();
    if (n == old) {
        return;
    }
    char* buffer = heap_buffer();
    if (n > k_inline_capacity) {
        int32_t capacity = swf_string_heap_capacity_for(n);
        if (capacity != heap_capacity()) {
            char* grown = static_cast<char*>(std::realloc(buffer, size_t(capacity)));
            if (!grown) {
                throw std::bad_alloc();
            }
            buffer = grown;
        }
        if (n > old) {
            std::memset(buffer + old, 0, size_t(n - old));
        }
        buffer[n] = 0;
        set_heap(n, buffer, capacity);
        return;
    }
    std::memcpy(m_local, buffer, size_t(n));
    std::free(buffer);
    std::memset(m_local + n, 0, sizeof(m_local) - size_t(n));
    m_local[23] = char(k_inline_capacity - n);
}

swf_string& swf_string::append(const char* text, int count)
{
    if (!text || count <= 0) {
        return *this;
    }
    int old = length();
    if (count > INT_MAX - 16 - old) {
        throw std::bad_alloc();
    }
    // The appended bytes may be this string's own, which a resize moves.
    if (text >= c_str() && text < c_str() + old + 1) {
        swf_string copy(text, count);
        return append(copy.c_str(), count);
    }
    set_length(old + count);
    std::memcpy(data() + old, text, size_t(count));
    return *this;
}

swf_string& swf_string::operator+=(const char* text)
{
    if (text) {
        append(text, int(std::min<size_t>(std::strlen(text), INT_MAX - 16)));
    }
    return *this;
}

swf_string swf_string::substr(int index, int count) const
{
    int n = length();
    index = std::clamp(index, 0, n);
    int available = n - index;
    if (count < 0 || count > available) {
        count = available;
    }
    return swf_string(c_str() + index, count);
}

int swf_string::find(char c, int from) const
{
    int n = length();
    const char* s = c_str();
    for (int i = std::max(from, 0); i < n; ++i) {
        if (s[i] == c) {
            return i;
        }
    }
    return -1;
}

int swf_string::find(std::string_view text, int from) const
{
    if (from < 0) {
        from = 0;
    }
    if (from > length()) {
        return -1;
    }
    size_t at = view().find(text, size_t(from));
    return at == std::string_view::npos ? -1 : int(at);
}

swf_string swf_string::to_lower() const
{
    swf_string result(*this);
    char* s = result.data();
    for (int i = 0, n = result.length(); i < n; ++i) {
        s[i] = char(swf_string_fold(static_cast<unsigned char>(s[i])));
    }
    return result;
}

swf_string swf_string::to_upper() const
{
    swf_string result(*this);
    char* s = result.data();
    for (int i = 0, n = result.length(); i < n; ++i) {
        if (s[i] >= 'a' && s[i] <= 'z') {
            s[i] = char(s[i] - 'a' + 'A');
        }
    }
    return result;
}

int swf_string::utf8_length() const
{
    const char* cursor = c_str();
    const char* end = cursor + length();
    int count = 0;
    // Stops at an embedded zero byte, as the decoder does.
    while (cursor < end && decode_utf8(&cursor) != 0) {
        ++count;
    }
    return count;
}

int swf_string::compare(std::string_view other) const
{
    int r = view().compare(other);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int swf_string::compare_nocase(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = swf_string_fold(static_cast<unsigned char>(a[i]));
        unsigned char cb = swf_string_fold(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool swf_string::equals_nocase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

uint32_t swf_string::hash(std::string_view text)
{
    uint32_t h = 5381;
    for (size_t i = text.size(); i > 0; --i) {
        h = (h * 33u) ^ static_cast<unsigned char>(text[i - 1]);
    }
    return h;
}

uint32_t swf_string::hash_nocase(std::string_view text)
{
    uint32_t h = 5381;
    for (size_t i = text.size(); i > 0; --i) {
        h = (h * 33u) ^ swf_string_fold(static_cast<unsigned char>(text[i - 1]));
    }
    return h;
}

swf_string operator+(const swf_string& a, const swf_string& b)
{
    swf_string result(a);
    result += b;
    return result;
}

swf_string operator+(const swf_string& a, const char* b)
{
    swf_string result(a);
    result += b;
    return result;
}

}  // namespace gameswf
