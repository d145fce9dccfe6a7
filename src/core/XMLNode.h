#pragma once

#include <cstddef>
#include <cstdint>

// A lenient reader of whole XML documents held in memory (property lists,
// the fight arena's layout). A node is a reference-counted handle; the empty
// node (no data) answers every accessor with nothing.
class XMLNode {
public:
    struct Attribute {
        const char* name = nullptr;
        // Null for an attribute written without "=".
        const char* value = nullptr;
    };
    // A raw section: comment, CDATA, DOCTYPE, <PRE> or <Script> block.
    struct Clear {
        const char* text = nullptr;
        const char* open = nullptr;
        const char* close = nullptr;
    };
    struct Data;

    XMLNode() = default;
    XMLNode(const XMLNode& other);
    XMLNode& operator=(const XMLNode& other);
    ~XMLNode();

    // Parses a zero-terminated document. With a tag, returns the element of
    // that name (found as the top element, among the top-level items, or
    // inside the XML declaration); the empty node when there is none or the
    // document is malformed.
    static XMLNode parseString(const char* text, const char* tag = nullptr);
    // The same for a buffer that need not end in a zero byte.
    static XMLNode parseBuffer(const unsigned char* bytes, size_t length, const char* tag = nullptr);

    bool isEmpty() const { return data_ == nullptr; }
    // Null for the empty node and the nameless node of a several-item document.
    const char* getName() const;
    bool isDeclaration() const;
    XMLNode getParentNode() const;

    int nChildNode() const;
    XMLNode getChildNode(int index) const;
    // The first child of that name, ignoring letter case.
    XMLNode getChildNode(const char* name) const;

    int nText() const;
    const char* getText(int index = 0) const;

    int nAttribute() const;
    Attribute getAttribute(int index) const;
    // The value of the first attribute of that name, ignoring letter case.
    const char* getAttribute(const char* name) const;

    int nClear() const;
    Clear getClear(int index = 0) const;

private:
    explicit XMLNode(Data* data);

    Data* data_ = nullptr;
};
