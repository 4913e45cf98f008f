// Read-only XML documents over pugixml.
#include "engine/io/XmlDocument.h"

#include <algorithm>

#include <pugixml.hpp>

namespace engine {

namespace {

// pugixml lists texts, comments and other nodes among the children too, so the walks below filter
// with this.
bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

std::string PositionText(std::string_view text, std::ptrdiff_t offset) {
    auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
    // The search starts one before the offset, so a newline at the offset itself still belongs to
    // the line it ends. Offset 0 is handled apart because 0 - 1 would wrap around.
    std::size_t lineStart = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
    std::size_t column = lineStart == std::string_view::npos ? end + 1 : end - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text) {
    // Shared because elements carry bare node pointers into this document's memory; Root hands the
    // document on together with the pointer.
    auto document = std::make_shared<pugi::xml_document>();
    // The default mode resolves the predefined entities and character references and normalises white
    // space in attributes; document type declarations are skipped, so no outside entity is ever read.
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    XmlDocument parsed;
    if (!result) {
        parsed.error_ = std::string("XML text does not parse: ") + result.description() + " at " +
                        PositionText(text, result.offset);
        return parsed;
    }
    if (!document->document_element()) {
        parsed.error_ = "XML text has no root element";
        return parsed;
    }
    // Set only after both tests pass, so a failed parse leaves document_ empty and Root gives an
    // invalid element instead of a partial tree.
    parsed.document_ = std::move(document);
    return parsed;
}

XmlElement XmlDocument::Root() const {
    if (!document_) return {};
    return XmlElement(document_, document_->document_element().internal_object());
}

std::vector<XmlElement> XmlDocument::Descendants(std::string_view name) const {
    XmlElement root = Root();
    std::vector<XmlElement> found;
    if (!root.IsValid()) return found;
    // XmlElement::Descendants leaves out the element it starts from, so the root is tested here.
    // Putting it first keeps the result in document order.
    if (root.Name() == name) found.push_back(root);
    std::vector<XmlElement> below = root.Descendants(name);
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

std::string_view XmlElement::Name() const {
    if (node_ == nullptr) return {};
    return pugi::xml_node(node_).name();
}

// The view points into the document's memory and must not be used after the document is gone. None
// means that the attribute is absent; one written with an empty value gives an empty view. The
// first match is returned.
std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    if (node_ == nullptr) return std::nullopt;
    for (pugi::xml_attribute attribute : pugi::xml_node(node_).attributes()) {
        if (name == attribute.name()) return std::string_view(attribute.value());
    }
    return std::nullopt;
}

// Looks at direct children only and gives the first match in document order. With no match, or
// when called on an invalid element, it returns an invalid element, so calls can be chained and
// tested once at the end.
XmlElement XmlElement::Child(std::string_view name) const {
    if (node_ == nullptr) return {};
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (IsElement(child) && name == child.name()) return XmlElement(document_, child.internal_object());
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    if (node_ == nullptr) return children;
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (IsElement(child)) children.push_back(XmlElement(document_, child.internal_object()));
    }
    return children;
}

// Direct children only, in document order; Descendants is the one that goes deeper.
std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    if (node_ == nullptr) return children;
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (IsElement(child) && name == child.name())
            children.push_back(XmlElement(document_, child.internal_object()));
    }
    return children;
}

std::vector<XmlElement> XmlElement::Descendants(std::string_view name) const {
    std::vector<XmlElement> found;
    if (node_ == nullptr) return found;
    // Walks the subtree without recursion: first child, else next sibling, else the nearest ancestor's
    // next sibling.
    pugi::xml_node top(node_);
    // With no children this is a null node and the loop does not start.
    pugi::xml_node current = top.first_child();
    // If top holds b and d, and b holds c, the walk visits b, c, d: c has no sibling, so it climbs
    // to b and steps to d; from d it climbs to top and ends.
    while (current && current != top) {
        if (IsElement(current) && name == current.name())
            found.push_back(XmlElement(document_, current.internal_object()));
        // A match is entered like any other node, so matches nested inside it are found as well.
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != top && !current.next_sibling()) current = current.parent();
        // Stepping on from top itself would leave the subtree and walk its siblings.
        if (current != top) current = current.next_sibling();
    }
    return found;
}

// Joins only the text directly inside this element, CDATA included, and skips what child elements
// hold: "a", a child holding "x", then "c" gives "ac".
std::string XmlElement::Text() const {
    std::string text;
    if (node_ == nullptr) return text;
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

}  // namespace engine
