/*
 * Turns a record's field list into XML text, or fills the record from such text, by running the
 * list against one of two visitors over a pugixml tree. Write starts at an empty document and lets
 * Group create the root element; Read parses, checks the root's name and lets Group step into it.
 * A nested group gets a visitor of its own for the child node. Visitors hold mere handles into the
 * local document, so none may outlive the call.
 */
#include "core/text/xml_serializer.h"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "core/text/values.h"

namespace kitbloom {
namespace {

class XmlWriter final : public XmlFields {
 public:
  explicit XmlWriter(pugi::xml_node node) : node_(node) {}

  void Attribute(const char* name, std::string& value) override {
    node_.append_attribute(name) = value.c_str();
  }
  void Element(const char* name, bool& value) override { node_.append_child(name).text() = value; }
  void Element(const char* name, int& value) override { node_.append_child(name).text() = value; }

  void Element(const char* name, std::string& value) override {
    const pugi::xml_node element = node_.append_child(name);
    // An empty string still leaves its empty element behind, so reading gives back an empty string
    // and not an absent field.
    if (!value.empty()) element.text() = value.c_str();
  }

  void Element(const char* name, std::optional<std::string>& value) override {
    if (value) Element(name, *value);
  }

  void Elements(const char* name, std::vector<std::string>& items) override {
    for (std::string& item : items) Element(name, item);
  }

  void Group(const char* name, const Description& describe) override {
    XmlWriter inner(node_.append_child(name));
    describe(inner);
  }

 private:
  std::size_t CountOf(const char*, std::size_t held) const override { return held; }

  void Groups(const char* name, std::size_t count, const Description& describe) override {
    // Records moves on by one record at each call of `describe`, so it has to run exactly `count`
    // times.
    for (std::size_t i = 0; i < count; ++i) Group(name, describe);
  }

  pugi::xml_node node_;
};

class XmlReader final : public XmlFields {
 public:
  explicit XmlReader(pugi::xml_node node) : node_(node) {}

  void Attribute(const char* name, std::string& value) override {
    if (const pugi::xml_attribute attribute = node_.attribute(name)) value = attribute.value();
  }

  void Element(const char* name, bool& value) override { Convert(name, value); }
  void Element(const char* name, int& value) override { Convert(name, value); }
  void Element(const char* name, std::string& value) override { Copy(name, value); }
  void Element(const char* name, std::optional<std::string>& value) override { Copy(name, value); }

  void Elements(const char* name, std::vector<std::string>& items) override {
    // Adds to what the list already holds.
    for (pugi::xml_node element : node_.children(name)) items.emplace_back(element.text().get());
  }

  void Group(const char* name, const Description& describe) override {
    // An absent child gives a null node, in which lookups find nothing, so plain fields keep their
    // values.
    XmlReader inner(node_.child(name));
    describe(inner);
  }

 private:
  // Records resizes its list to this before Groups walks the same elements: one held record and
  // three elements give two new default records, and no elements give an empty list.
  std::size_t CountOf(const char* name, std::size_t) const override {
    const auto elements = node_.children(name);
    return std::distance(elements.begin(), elements.end());
  }

  void Groups(const char* name, std::size_t, const Description& describe) override {
    for (pugi::xml_node element : node_.children(name)) {
      XmlReader inner(element);
      describe(inner);
    }
  }

  template <class Text>
  void Copy(const char* name, Text& value) const {
    if (const pugi::xml_node element = node_.child(name)) value = element.text().get();
  }

  template <class Value>
  void Convert(const char* name, Value& value) const {
    try {
      if (const pugi::xml_node element = node_.child(name)) value = ParseValue<Value>(element.text().get());
    } catch (const std::runtime_error& fault) {
      // ParseValue sees only the text, so the element's name is added here.
      throw std::runtime_error(fmt::format("<{}>: {}", name, fault.what()));
    }
  }

  pugi::xml_node node_;
};

struct TextSink final : pugi::xml_writer {
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }

  std::string text;
};

}  // namespace

std::string XMLSerializer::Write(const char* root, const XmlFields::Description& describe) {
  pugi::xml_document document;
  XmlWriter(document).Group(root, describe);
  TextSink sink;
  document.save(sink, "  ");
  // A member of a local isn't moved by a plain return; without the move the text would be copied.
  return std::move(sink.text);
}

void XMLSerializer::Read(std::string_view text, const char* root, const XmlFields::Description& describe) {
  // The text is UTF-8 by now, whatever its declaration says.
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    throw std::runtime_error(fmt::format("no XML: {} at byte {}", parsed.description(), parsed.offset));
  // Without this check Group would find no such child and leave the record at its defaults, with
  // no error.
  if (std::strcmp(document.document_element().name(), root) != 0) {
    throw std::runtime_error(fmt::format("the root element is not <{}>", root));
  }
  XmlReader(document).Group(root, describe);
}

}  // namespace kitbloom
