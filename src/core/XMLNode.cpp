#include "core/XMLNode.h"

#include <cstring>
#include <string>
#include <vector>

struct XMLNode::Data {
    std::string name;
    bool named = false;
    bool declaration = false;
    Data* parent = nullptr;
    std::vector<Data*> children;
    std::vector<std::string> texts;
    struct ClearData {
        std::string text;
        const char* open;
        const char* close;
    };
    std::vector<ClearData> clears;
    struct AttributeData {
        std::string name;
        std::string value;
        bool hasValue;
    };
    std::vector<AttributeData> attributes;
    // One entry per child, text and clear section in document order:
    // index * 4 + kind (0 child, 2 text, 3 clear section).
    std::vector<int32_t> order;
    int32_t refCount = 0;
};

namespace xmlnode_detail {

using Data = XMLNode::Data;

enum OrderKind : int32_t { OrderChild = 0, OrderText = 2, OrderClear = 3 };

void retain(Data* d)
{
    if (d)
        ++d->refCount;
}

void release(Data* d)
{
    if (!d || --d->refCount > 0)
        return;
    if (Data* parent = d->parent) {
        for (size_t i = 0; i < parent->children.size(); ++i) {
            if (parent->children[i] != d)
                continue;
            parent->children.erase(parent->children.begin() + std::ptrdiff_t(i));
            const int32_t entry = int32_t(i) * 4 + OrderChild;
            for (size_t k = 0; k < parent->order.size(); ++k) {
                if (parent->order[k] == entry) {
                    parent->order.erase(parent->order.begin() + std::ptrdiff_t(k));
                    break;
                }
            }
            for (int32_t& e : parent->order) {
                if ((e & 3) == OrderChild && e > entry)
                    e -= 4;
            }
            break;
        }
    }
    for (Data* child : d->children) {
        child->parent = nullptr;
        release(child);
    }
    delete d;
}

bool equalsIgnoringCase(const char* a, size_t aLength, const char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (size_t i = 0; i < aLength; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool equalsIgnoringCase(const std::string& a, const char* b)
{
    return b && equalsIgnoringCase(a.data(), a.size(), b, std::strlen(b));
}

bool startsIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix) {
        char x = *text, y = *prefix;
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false; // also stops at the text's zero byte
    }
    return true;
}

bool isBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// The next character: UTF-8 sequences are stepped over whole, but never past
// the zero byte that ends the document, even in a truncated sequence.
const char* step(const char* p)
{
    const unsigned char lead = static_cast<unsigned char>(*p);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    size_t i = 1;
    while (i < length && p[i] != 0)
        ++i;
    return p + i;
}

struct ClearTag {
    const char* open;
    const char* close;
};
const ClearTag kClearTags[] = {
    {"<![CDATA[", "]]>"}, {"<!DOCTYPE", ">"}, {"<PRE>", "</PRE>"}, {"<Script>", "</Script>"}, {"<!--", "-->"},
};
const char* const kDoctypeSubsetClose = "]>";

enum TokenType { End, ClearSection, Quoted, DeclarationStart, EndTagStart, TagStart, ShortTagEnd, Equals, TagEnd, Word };

struct Token {
    TokenType type;
    const char* start;
    const char* end;
    int clearTag;
};

enum ErrorCode {
    NoError = 0,
    MissingEndTag = 1,
    NameExpected = 4,
    BadEndTag = 5,
    UnmatchedEndTag = 7,
    UnclosedClearSection = 8,
    BadTag = 9,
    TooDeep = 10,
    BadEntity = 14,
};

// Documents nested deeper than this are refused (the empty node): the
// reader recurses per level, and hostile files must not exhaust the stack.
constexpr int kMaxNesting = 256;

void appendUtf8(std::string& out, uint32_t code)
{
    // Code points that UTF-8 cannot carry, and the zero that would cut the
    // text short, become the replacement character.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Decodes the character entities of [start, end) into out; false on a
// malformed or unknown entity.
bool decodeEntities(const char* start, const char* end, std::string& out)
{
    struct Named {
        const char* name;
        char c;
    };
    static const Named named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    out.clear();
    out.reserve(size_t(end - start));
    const char* p = start;
    while (p < end) {
        if (*p != '&') {
            out += *p++;
            continue;
        }
        bool done = false;
        for (const Named& n : named) {
            const size_t length = std::strlen(n.name);
            if (size_t(end - p) >= length && equalsIgnoringCase(p, length, n.name, length)) {
                out += n.c;
                p += length;
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (end - p < 2 || p[1] != '#')
            return false;
        const char* q = p + 2;
        const bool hex = q < end && (*q == 'x' || *q == 'X');
        if (hex)
            ++q;
        uint32_t code = 0;
        const char* digits = q;
        for (; q < end; ++q) {
            int digit;
            if (*q >= '0' && *q <= '9')
                digit = *q - '0';
            else if (hex && *q >= 'a' && *q <= 'f')
                digit = *q - 'a' + 10;
            else if (hex && *q >= 'A' && *q <= 'F')
                digit = *q - 'A' + 10;
            else
                break;
            // Saturates: anything this large is no character anyway.
            if (code <= 0x10FFFF)
                code = code * (hex ? 16 : 10) + uint32_t(digit);
        }
        if (q == digits || q >= end || *q != ';')
            return false;
        appendUtf8(out, code);
        p = q + 1;
    }
    return true;
}

class Parser {
public:
    explicit Parser(const char* text) : pos_(text) {}

    // Reads the whole document into the nameless top node.
    bool parse(Data* top)
    {
        readContent(top, 0);
        if (error_ == NoError && pendingEnd_)
            pendingEnd_ = nullptr; // an extra end tag after the last element ends the reading
        return error_ == NoError || error_ == MissingEndTag;
    }

private:
    Token next()
    {
        while (isBlank(*pos_))
            ++pos_;
        Token t{End, pos_, pos_, -1};
        if (*pos_ == 0)
            return t;
        for (int i = 0; i < int(sizeof(kClearTags) / sizeof(kClearTags[0])); ++i) {
            if (startsIgnoringCase(pos_, kClearTags[i].open)) {
                t.type = ClearSection;
                t.clearTag = i;
                pos_ += std::strlen(kClearTags[i].open);
                t.end = pos_;
                return t;
            }
        }
        const char c = *pos_;
        if (c == '"' || c == '\'') {
            const char* q = pos_ + 1;
            while (*q && *q != c && *q != '<')
                q = step(q);
            if (*q == c) {
                t.type = Quoted;
                pos_ = q + 1;
                t.end = pos_;
                return t;
            }
            return word(t);
        }
        if (c == '<') {
            if (pos_[1] == '?') {
                t.type = DeclarationStart;
                pos_ += 2;
            } else if (pos_[1] == '/') {
                t.type = EndTagStart;
                pos_ += 2;
            } else {
                t.type = TagStart;
                pos_ += 1;
            }
            t.end = pos_;
            return t;
        }
        if (c == '/' && pos_[1] == '>') {
            t.type = ShortTagEnd;
            pos_ += 2;
            t.end = pos_;
            return t;
        }
        if (c == '=' || c == '>') {
            t.type = c == '=' ? Equals : TagEnd;
            pos_ += 1;
            t.end = pos_;
            return t;
        }
        return word(t);
    }

    Token word(Token t)
    {
        const char* p = pos_;
        if (*p == '"' || *p == '\'')
            ++p;
        while (*p && !isBlank(*p) && *p != '<' && *p != '=' && *p != '>' && !(*p == '/' && p[1] == '>'))
            p = step(p);
        t.type = Word;
        pos_ = p;
        t.end = p;
        return t;
    }

    bool fail(int code)
    {
        if (error_ == NoError || error_ == MissingEndTag)
            error_ = code;
        return false;
    }

    bool failed() const { return error_ != NoError && error_ != MissingEndTag; }

    void addOrder(Data* d, size_t index, OrderKind kind) { d->order.push_back(int32_t(index) * 4 + kind); }

    bool storeText(Data* d, const char* start, const char* end)
    {
        while (start < end && isBlank(*start))
            ++start;
        while (end > start && isBlank(end[-1]))
            --end;
        if (start == end)
            return true;
        std::string text;
        if (!decodeEntities(start, end, text))
            return fail(BadEntity);
        addOrder(d, d->texts.size(), OrderText);
        d->texts.push_back(std::move(text));
        return true;
    }

    void storeAttribute(Data* d, const char* start, const char* end, bool declaration)
    {
        // In a declaration the "?" of "?>" sticks to the last name.
        if (declaration && end > start && end[-1] == '?')
            --end;
        if (start == end)
            return;
        d->attributes.push_back({std::string(start, end), std::string(), false});
    }

    // Tag mode, just after the element's name. True when content follows.
    bool readTag(Data* d)
    {
        enum { ExpectName, AfterName, ExpectValue } state = ExpectName;
        const char* nameStart = nullptr;
        const char* nameEnd = nullptr;
        for (;;) {
            const Token t = next();
            switch (state) {
            case ExpectName:
                if (t.type == Word) {
                    nameStart = t.start;
                    nameEnd = t.end;
                    state = AfterName;
                } else if (t.type == TagEnd) {
                    return true;
                } else if (t.type == ShortTagEnd) {
                    return false;
                } else {
                    return fail(BadTag);
                }
                break;
            case AfterName:
                if (t.type == Word) {
                    d->attributes.push_back({std::string(nameStart, nameEnd), std::string(), false});
                    nameStart = t.start;
                    nameEnd = t.end;
                } else if (t.type == Equals) {
                    state = ExpectValue;
                } else if (t.type == TagEnd || t.type == ShortTagEnd) {
                    storeAttribute(d, nameStart, nameEnd, d->declaration && t.type == TagEnd);
                    return t.type == TagEnd;
                } else {
                    return fail(BadTag);
                }
                break;
            case ExpectValue: {
                if (t.type != Word && t.type != Quoted)
                    return fail(BadTag);
                const char* start = t.start;
                const char* end = t.end;
                if (t.type == Quoted) {
                    ++start;
                    --end;
                }
                if (d->declaration && end > start && end[-1] == '?')
                    --end;
                std::string value;
                if (!decodeEntities(start, end, value))
                    return fail(BadEntity);
                d->attributes.push_back({std::string(nameStart, nameEnd), std::move(value), true});
                state = ExpectName;
                break;
            }
            }
        }
    }

    bool endTagMatches(const Data* d) const
    {
        if (!d->named || pendingEnd_ == nullptr)
            return false;
        const size_t length = d->name.size();
        if (size_t(pendingEndLength_) < length)
            return false;
        if (!equalsIgnoringCase(pendingEnd_, length, d->name.data(), length))
            return false;
        // A longer name does not match ("ab" is no end of "a").
        if (size_t(pendingEndLength_) == length)
            return true;
        const char after = pendingEnd_[length];
        return isBlank(after) || after == '/' || after == '<' || after == '=' || after == '>';
    }

    // Content mode of an element (or of the nameless top node).
    void readContent(Data* d, int depth)
    {
        const bool top = !d->named;
        const char* textStart = pos_;
        for (;;) {
            const Token t = next();
            switch (t.type) {
            case TagStart:
            case DeclarationStart: {
                if (!storeText(d, textStart, t.start))
                    return;
                const Token name = next();
                if (name.type != Word) {
                    fail(NameExpected);
                    return;
                }
                if (depth + 1 > kMaxNesting) {
                    fail(TooDeep);
                    return;
                }
                Data* child = new Data;
                child->name.assign(name.start, name.end);
                child->named = true;
                child->declaration = t.type == DeclarationStart;
                child->parent = d;
                retain(child);
                addOrder(d, d->children.size(), OrderChild);
                d->children.push_back(child);
                if (readTag(child))
                    readContent(child, depth + 1);
                finish(child);
                if (failed())
                    return;
                if (pendingEnd_) {
                    if (top) {
                        fail(UnmatchedEndTag);
                    } else if (endTagMatches(d)) {
                        pendingEnd_ = nullptr;
                    }
                    return;
                }
                textStart = pos_;
                break;
            }
            case EndTagStart: {
                if (!storeText(d, textStart, t.start))
                    return;
                const Token name = next();
                const Token close = next();
                if (name.type != Word || close.type != TagEnd) {
                    fail(BadEndTag);
                    return;
                }
                pendingEnd_ = name.start;
                pendingEndLength_ = size_t(name.end - name.start);
                if (endTagMatches(d)) {
                    pendingEnd_ = nullptr;
                    return;
                }
                fail(MissingEndTag);
                return;
            }
            case ClearSection: {
                if (!storeText(d, textStart, t.start))
                    return;
                const ClearTag& tag = kClearTags[t.clearTag];
                const char* close = tag.close;
                const char* found = std::strstr(pos_, close);
                if (std::strcmp(tag.open, "<!DOCTYPE") == 0 && found) {
                    // An internal subset ("[ <!ENTITY ...> ]") ends at "]>".
                    if (std::memchr(pos_, '<', size_t(found - pos_))) {
                        close = kDoctypeSubsetClose;
                        found = std::strstr(pos_, close);
                    }
                }
                if (!found) {
                    fail(UnclosedClearSection);
                    return;
                }
                addOrder(d, d->clears.size(), OrderClear);
                d->clears.push_back({std::string(pos_, found), tag.open, close});
                pos_ = found + std::strlen(close);
                textStart = pos_;
                break;
            }
            case End:
                // Text read before a cut-off end is kept with the rest.
                if (!storeText(d, textStart, t.start))
                    return;
                if (!top && !d->declaration)
                    fail(MissingEndTag);
                return;
            default:
                break; // words, quotes, "=", ">" and "/>" are part of the text
            }
        }
    }

    // An element read completely keeps no spare capacity.
    static void finish(Data* d)
    {
        d->children.shrink_to_fit();
        d->texts.shrink_to_fit();
        d->clears.shrink_to_fit();
        d->attributes.shrink_to_fit();
        d->order.shrink_to_fit();
    }

    const char* pos_;
    int error_ = NoError;
    const char* pendingEnd_ = nullptr;
    size_t pendingEndLength_ = 0;
};

} // namespace xmlnode_detail

XMLNode::XMLNode(Data* data) : data_(data) { xmlnode_detail::retain(data_); }

XMLNode::XMLNode(const XMLNode& other) : data_(other.data_) { xmlnode_detail::retain(data_); }

XMLNode& XMLNode::operator=(const XMLNode& other)
{
    xmlnode_detail::retain(other.data_);
    xmlnode_detail::release(data_);
    data_ = other.data_;
    return *this;
}

XMLNode::~XMLNode() { xmlnode_detail::release(data_); }

XMLNode XMLNode::parseString(const char* text, const char* tag)
{
    if (!text)
        return XMLNode();
    const XMLNode top(new Data);
    xmlnode_detail::Parser parser(text);
    if (!parser.parse(top.data_))
        return XMLNode();
    Data* d = top.data_;
    XMLNode result = top;
    if (d->children.size() == 1 && d->texts.empty() && d->clears.empty() && d->attributes.empty())
        result = XMLNode(d->children[0]);
    if (!tag || (result.data_->named && xmlnode_detail::equalsIgnoringCase(result.data_->name, tag)))
        return result;
    // Look among the children; a declaration is entered, because the rest of
    // a document after "<?xml ...?>" is read as the declaration's content.
    const Data* scope = result.data_;
    size_t i = 0;
    while (i < scope->children.size()) {
        const Data* child = scope->children[i];
        if (xmlnode_detail::equalsIgnoringCase(child->name, tag))
            return XMLNode(const_cast<Data*>(child));
        if (child->declaration) {
            scope = child;
            i = 0;
            continue;
        }
        ++i;
    }
    return XMLNode();
}

XMLNode XMLNode::parseBuffer(const unsigned char* bytes, size_t length, const char* tag)
{
    if (!bytes || length <= 4)
        return XMLNode();
    if (bytes[length - 1] == 0 && bytes[length - 2] == 0 && bytes[length - 3] == 0 && bytes[length - 4] == 0)
        return parseString(reinterpret_cast<const char*>(bytes), tag);
    std::vector<char> copy(length + 4, 0);
    std::memcpy(copy.data(), bytes, length);
    return parseString(copy.data(), tag);
}

const char* XMLNode::getName() const { return data_ && data_->named ? data_->name.c_str() : nullptr; }

bool XMLNode::isDeclaration() const { return data_ && data_->declaration; }

XMLNode XMLNode::getParentNode() const { return data_ && data_->parent ? XMLNode(data_->parent) : XMLNode(); }

int XMLNode::nChildNode() const { return data_ ? int(data_->children.size()) : 0; }

XMLNode XMLNode::getChildNode(int index) const
{
    if (!data_ || index < 0 || size_t(index) >= data_->children.size())
        return XMLNode();
    return XMLNode(data_->children[size_t(index)]);
}

XMLNode XMLNode::getChildNode(const char* name) const
{
    if (!data_ || !name)
        return XMLNode();
    for (Data* child : data_->children) {
        if (xmlnode_detail::equalsIgnoringCase(child->name, name))
            return XMLNode(child);
    }
    return XMLNode();
}

int XMLNode::nText() const { return data_ ? int(data_->texts.size()) : 0; }

const char* XMLNode::getText(int index) const
{
    if (!data_ || index < 0 || size_t(index) >= data_->texts.size())
        return nullptr;
    return data_->texts[size_t(index)].c_str();
}

int XMLNode::nAttribute() const { return data_ ? int(data_->attributes.size()) : 0; }

XMLNode::Attribute XMLNode::getAttribute(int index) const
{
    Attribute a;
    if (!data_ || index < 0 || size_t(index) >= data_->attributes.size())
        return a;
    const auto& stored = data_->attributes[size_t(index)];
    a.name = stored.name.c_str();
    a.value = stored.hasValue ? stored.value.c_str() : nullptr;
    return a;
}

const char* XMLNode::getAttribute(const char* name) const
{
    if (!data_ || !name)
        return nullptr;
    for (const auto& stored : data_->attributes) {
        if (xmlnode_detail::equalsIgnoringCase(stored.name, name))
            return stored.hasValue ? stored.value.c_str() : nullptr;
    }
    return nullptr;
}

int XMLNode::nClear() const { return data_ ? int(data_->clears.size()) : 0; }

XMLNode::Clear XMLNode::getClear(int index) const
{
    Clear c;
    if (!data_ || index < 0 || size_t(index) >= data_->clears.size())
        return c;
    const auto& stored = data_->clears[size_t(index)];
    c.text = stored.text.c_str();
    c.open = stored.open;
    c.close = stored.close;
    return c;
}
