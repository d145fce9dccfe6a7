#include "core/XMLNode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string str(const char* s) { return s ? s : "<null>"; }

// A sprite-frame property list like the atlas tools write.
std::string plist(int frames)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (int i = 0; i < frames; ++i) {
        const std::string n = std::to_string(i);
        s += "<key>frame_" + n + ".png</key>\n<dict>\n"
             "<key>frame</key>\n<string>{{" + n + ",2},{30,40}}</string>\n"
             "<key>offset</key>\n<string>{0,0}</string>\n"
             "<key>rotated</key>\n<" + std::string(i % 2 ? "true" : "false") + "/>\n"
             "<key>sourceColorRect</key>\n<string>{{0,0},{30,40}}</string>\n"
             "<key>sourceSize</key>\n<string>{30,40}</string>\n</dict>\n";
    }
    s += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n"
         "<key>textureFileName</key>\n<string>atlas &amp; co.png</string>\n</dict>\n</dict>\n</plist>\n";
    return s;
}

TEST(XMLNode, PropertyListThroughTheDeclaration)
{
    const std::string doc = plist(3);
    const XMLNode whole = XMLNode::parseString(doc.c_str());
    ASSERT_FALSE(whole.isEmpty());
    EXPECT_EQ(str(whole.getName()), "xml");
    EXPECT_TRUE(whole.isDeclaration());
    EXPECT_EQ(str(whole.getAttribute("VERSION")), "1.0");
    EXPECT_EQ(str(whole.getAttribute("encoding")), "UTF-8");
    EXPECT_EQ(whole.nAttribute(), 2); // the "?" of "?>" is no attribute
    ASSERT_EQ(whole.nClear(), 1);
    EXPECT_EQ(str(whole.getClear().open), "<!DOCTYPE");
    EXPECT_EQ(str(whole.getClear().close), ">");

    const XMLNode root = XMLNode::parseString(doc.c_str(), "plist");
    ASSERT_FALSE(root.isEmpty());
    EXPECT_EQ(str(root.getName()), "plist");
    const XMLNode frames = root.getChildNode("dict").getChildNode(1);
    ASSERT_EQ(frames.nChildNode(), 6);
    EXPECT_EQ(str(frames.getChildNode(0).getText()), "frame_0.png");
    EXPECT_EQ(str(frames.getChildNode(1).getChildNode(1).getText()), "{{0,2},{30,40}}");
    EXPECT_EQ(str(frames.getChildNode(3).getChildNode(5).getName()), "true");
    EXPECT_EQ(frames.getChildNode(3).getChildNode(5).nChildNode(), 0);
    const XMLNode meta = root.getChildNode("dict").getChildNode(3);
    EXPECT_EQ(str(meta.getChildNode(3).getText()), "atlas & co.png");

    // The search enters declarations only.
    EXPECT_TRUE(XMLNode::parseString(doc.c_str(), "dict").isEmpty());
    EXPECT_TRUE(XMLNode::parseString(doc.c_str(), "Arena").isEmpty());
}

TEST(XMLNode, LenientStructure)
{
    struct Case {
        const char* what;
        const char* doc;
        // The tree as name(attributes)[texts]{children}, or "" for the empty node.
        const char* tree;
    };
    const Case cases[] = {
        {"end tag in another case", "<R a = 1></r>", "R(a=1)"},
        {"attribute without value", "<e flag other=x/>", "e(flag,other=x)"},
        {"unquoted value ends at the tag end", "<e v=abc>t</e>", "e(v=abc)[t]"},
        {"quoted values", "<e a='1 2' b=\"x>y\"/>", "e(a=1 2,b=x>y)"},
        {"missing inner end tags", "<x><y><z></x>", "x{y{z}}"},
        {"cut off document", "<x><y>text", "x{y[text]}"},
        {"end tag of nothing", "<a></b>", ""},
        {"extra end tag after the last element", "<a/></b><c/>", "a"},
        {"several top-level items", "<a/><b/>", "(){a,b}"},
        {"top-level text keeps the nameless node", "<a/>tail<b/>", "()[tail]{a,b}"},
        {"inner blanks kept, outer cut", "<a>  one  two \n</a>", "a[one  two]"},
        {"blank text not stored", "<a> \n\t </a>", "a"},
        {"texts around children", "<a>x<b/>y</a>", "a[x,y]{b}"},
        {"entities", "<a>&lt;b&gt;&AMP;&quot;&apos;</a>", "a[<b>&\"']"},
        {"numeric references", "<a>&#65;&#x41;&#X61;</a>", "a[AAa]"},
        {"numeric references above 127 in UTF-8", "<a>&#1087;&#x41F;</a>", "a[\xD0\xBF\xD0\x9F]"},
        {"unusable code points", "<a>&#0;&#xD800;&#99999999999;</a>", "a[\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD]"},
        {"entity in a value", "<a v='&lt;&#x41;'/>", "a(v=<A)"},
        {"unknown entity", "<a>&nbsp;</a>", ""},
        {"reference without digits", "<a>&#;</a>", ""},
        {"reference without semicolon", "<a>&#65</a>", ""},
        {"bare ampersand", "<a>fish & chips</a>", ""},
        {"bad entity in a value", "<a v='&x;'/>", ""},
        {"tag without name", "<>", ""},
        {"end tag without tag end", "<a></a x>", ""},
        {"attribute junk", "<a =b/>", ""},
        {"value missing", "<a b=/>", ""},
        {"longer end name does not match", "<a></ab>", ""},
        {"quote without end reads as a word", "<a>it's</a>", "a[it's]"},
        {"lone slash in text", "<a>1/2</a>", "a[1/2]"},
        {"empty document", "", "()"},
        {"only blanks", "  \n ", "()"},
        {"declaration flags a question mark name", "<?xml standalone?><a/>", "xml(standalone){a}"},
        {"declaration value question mark", "<?xml v=1?>", "xml(v=1)"},
        {"unclosed comment", "<a><!-- no end</a>", ""},
        {"script closes with exact case only", "<a><script>x</script></a>", ""},
        {"script section", "<a><script>if (a<b) x();</Script></a>", "a"},
    };
    for (const Case& c : cases) {
        const XMLNode n = XMLNode::parseString(c.doc);
        std::string got;
        // Serialise in a small notation to compare whole trees at once.
        struct Dump {
            static void run(const XMLNode& n, std::string& out)
            {
                if (n.isEmpty())
                    return;
                out += n.getName() ? n.getName() : "()";
                if (n.nAttribute()) {
                    out += "(";
                    for (int i = 0; i < n.nAttribute(); ++i) {
                        const XMLNode::Attribute a = n.getAttribute(i);
                        out += std::string(i ? "," : "") + a.name + (a.value ? std::string("=") + a.value : "");
                    }
                    out += ")";
                }
                if (n.nText()) {
                    out += "[";
                    for (int i = 0; i < n.nText(); ++i)
                        out += std::string(i ? "," : "") + n.getText(i);
                    out += "]";
                }
                if (n.nChildNode()) {
                    out += "{";
                    for (int i = 0; i < n.nChildNode(); ++i) {
                        if (i)
                            out += ",";
                        run(n.getChildNode(i), out);
                    }
                    out += "}";
                }
            }
        };
        Dump::run(n, got);
        EXPECT_EQ(got, c.tree) << c.what << ": " << c.doc;
    }
}

TEST(XMLNode, ClearSections)
{
    struct Case {
        const char* doc;
        const char* text;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {"<a><!-- note & <b> --></a>", " note & <b> ", "<!--", "-->"},
        {"<a><!----></a>", "", "<!--", "-->"},
        {"<a><![CDATA[x<y&z]]></a>", "x<y&z", "<![CDATA[", "]]>"},
        {"<a><![cdata[x]]></a>", "x", "<![CDATA[", "]]>"},
        {"<a><pre>  raw  </PRE></a>", "  raw  ", "<PRE>", "</PRE>"},
        {"<a><!DOCTYPE html></a>", " html", "<!DOCTYPE", ">"},
        {"<a><!DOCTYPE d [ <!ENTITY e \"v\"> ]></a>", " d [ <!ENTITY e \"v\"> ", "<!DOCTYPE", "]>"},
    };
    for (const Case& c : cases) {
        const XMLNode n = XMLNode::parseString(c.doc);
        ASSERT_EQ(n.nClear(), 1) << c.doc;
        EXPECT_EQ(str(n.getClear().text), c.text) << c.doc;
        EXPECT_EQ(str(n.getClear().open), c.open) << c.doc;
        EXPECT_EQ(str(n.getClear().close), c.close) << c.doc;
        EXPECT_EQ(n.nText(), 0) << c.doc;
    }
    // A clear section beside the only element keeps the nameless node.
    const XMLNode both = XMLNode::parseString("<!-- c --><a/>");
    EXPECT_EQ(both.getName(), nullptr);
    EXPECT_EQ(both.nClear(), 1);
    EXPECT_EQ(both.nChildNode(), 1);
}

TEST(XMLNode, TagSearch)
{
    struct Case {
        const char* doc;
        const char* tag;
        const char* found; // name of the result, "" for the empty node
    };
    const Case cases[] = {
        {"<Arena w='1'/>", "arena", "Arena"},
        {"<!-- c --><x/><Arena/>", "Arena", "Arena"},
        {"<x><Arena/></x>", "Arena", "Arena"},     // a child of the single top element
        {"<x><y><Arena/></y></x>", "Arena", ""},  // no descent into ordinary children
        {"<?xml?><?inner?><Arena/>", "Arena", "Arena"},
        {"<?xml?><b/><c/>", "c", "c"},
        {"<?a?><?b?>", "Arena", ""},
        {"<a></b>", "a", ""},
    };
    for (const Case& c : cases) {
        const XMLNode n = XMLNode::parseString(c.doc, c.tag);
        EXPECT_EQ(n.isEmpty() ? std::string() : str(n.getName()), c.found) << c.doc;
    }
}

TEST(XMLNode, ParseBuffer)
{
    const unsigned char four[] = {'<', 'a', '/', '>'};
    EXPECT_TRUE(XMLNode::parseBuffer(four, 4).isEmpty());
    EXPECT_TRUE(XMLNode::parseBuffer(nullptr, 10).isEmpty());
    EXPECT_TRUE(XMLNode::parseString(nullptr).isEmpty());

    // No final zero byte: the whole buffer is read.
    const std::string doc = "<a>last</a>";
    const XMLNode a = XMLNode::parseBuffer(reinterpret_cast<const unsigned char*>(doc.data()), doc.size());
    EXPECT_EQ(str(a.getText()), "last");
    // Already ending in four zero bytes: read as it is.
    std::vector<unsigned char> padded(doc.begin(), doc.end());
    padded.insert(padded.end(), 4, 0);
    EXPECT_EQ(str(XMLNode::parseBuffer(padded.data(), padded.size()).getText()), "last");
    // Five bytes, the last not zero.
    const unsigned char five[] = {'<', 'a', '>', 'x', 'y'};
    const XMLNode cut = XMLNode::parseBuffer(five, 5);
    EXPECT_EQ(str(cut.getName()), "a");
    EXPECT_EQ(str(cut.getText()), "xy");
    // A multi-byte lead at the very end is not stepped past the end.
    const unsigned char lead[] = {'<', 'a', '>', 'x', 0xE0};
    EXPECT_EQ(str(XMLNode::parseBuffer(lead, 5).getText()), "x\xE0");
}

TEST(XMLNode, HandlesKeepNodesAlive)
{
    XMLNode child;
    XMLNode parentOfChild;
    {
        const XMLNode root = XMLNode::parseString("<r><c k='v'>t</c><d/></r>");
        child = root.getChildNode("C");
        parentOfChild = child.getParentNode();
        EXPECT_EQ(str(parentOfChild.getName()), "r");
    }
    EXPECT_EQ(str(child.getText()), "t");
    EXPECT_EQ(str(child.getAttribute("k")), "v");
    EXPECT_EQ(parentOfChild.nChildNode(), 2);
    parentOfChild = XMLNode();
    // The parent is gone; the child lives on without it.
    EXPECT_TRUE(child.getParentNode().isEmpty());
    EXPECT_EQ(str(child.getText()), "t");

    const XMLNode empty;
    EXPECT_EQ(empty.getName(), nullptr);
    EXPECT_EQ(empty.nChildNode(), 0);
    EXPECT_TRUE(empty.getChildNode(0).isEmpty());
    EXPECT_EQ(empty.getText(), nullptr);
    EXPECT_EQ(empty.getAttribute("x"), nullptr);
    EXPECT_EQ(empty.getClear().text, nullptr);
    EXPECT_EQ(child.getText(5), nullptr);
    EXPECT_EQ(child.getAttribute(-1).name, nullptr);
}

TEST(XMLNode, NestingIsBounded)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_TRUE(XMLNode::parseString(deep.c_str()).isEmpty());
    std::string fine;
    for (int i = 0; i < 200; ++i)
        fine += "<a>";
    EXPECT_FALSE(XMLNode::parseString(fine.c_str()).isEmpty());
}

TEST(XMLNode, MutatedPropertyListsNeverCrash)
{
    const std::string original = plist(20);
    std::mt19937 random(20261216);
    const char alphabet[] = "<>/=?!\"'&#;x[]- \n\xC3\xE2\xF0\x80";
    int parsed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string doc = original;
        const int edits = 1 + int(random() % 8);
        for (int e = 0; e < edits && !doc.empty(); ++e) {
            const size_t at = random() % doc.size();
            switch (random() % 4) {
            case 0: doc[at] = alphabet[random() % (sizeof(alphabet) - 1)]; break;
            case 1: doc.erase(at, 1 + random() % 16); break;
            case 2: doc.insert(at, 1, alphabet[random() % (sizeof(alphabet) - 1)]); break;
            case 3: doc.resize(at); break;
            }
        }
        const XMLNode n = XMLNode::parseBuffer(reinterpret_cast<const unsigned char*>(doc.data()), doc.size(), "plist");
        if (!n.isEmpty()) {
            ++parsed;
            // Walk whatever came out.
            std::vector<XMLNode> stack{n};
            while (!stack.empty()) {
                const XMLNode x = stack.back();
                stack.pop_back();
                for (int i = 0; i < x.nText(); ++i)
                    EXPECT_NE(x.getText(i), nullptr);
                for (int i = 0; i < x.nChildNode(); ++i)
                    stack.push_back(x.getChildNode(i));
            }
        }
    }
    EXPECT_GT(parsed, 0);
}

} // namespace
