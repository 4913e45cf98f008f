// Read-only XML documents: elements by name, descendants in document order, and attribute values with
// entity and character references resolved. Elements keep their document alive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

class XmlElement {
  public:
    // An element that is not there: no name, no attributes, no children.
    XmlElement() = default;

    bool IsValid() const { return node_ != nullptr; }
    std::string_view Name() const;
    // The attribute's value; none when the element has no such attribute. The view lives as long as
    // this element (or any other element of its document).
    std::optional<std::string_view> Attribute(std::string_view name) const;
    // First child element with that name; invalid when there is none.
    XmlElement Child(std::string_view name) const;
    // Child elements, all of them or those with the given name, in document order.
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    // Every element below this one with the given name, in document order (depth first).
    std::vector<XmlElement> Descendants(std::string_view name) const;
    // The element's character data (text and CDATA children joined).
    std::string Text() const;

  private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
  public:
    // Text that is not well-formed XML gives an empty document whose Error() says why and where.
    static XmlDocument Parse(std::string_view text);

    // An empty document.
    XmlDocument() = default;

    bool IsEmpty() const { return !Root().IsValid(); }
    const std::string& Error() const { return error_; }
    // The document element; invalid for an empty document.
    XmlElement Root() const;
    // Every element of the document with the given name, the root included, in document order.
    std::vector<XmlElement> Descendants(std::string_view name) const;

  private:
    std::shared_ptr<const pugi::xml_document> document_;
    std::string error_;
};

}  // namespace engine
