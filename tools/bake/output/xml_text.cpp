/*
 * Builds XML by plain formatting: numbers and flags become text and go through the escaping
 * overload, and XmlDocument sets finished elements under a root.
 */
#include "bake/output/xml_text.h"

#include <fmt/core.h>

namespace kitbloom {

std::string XmlElement(const std::string& name, const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return fmt::format("  <{0}>{1}</{0}>\n", name, escaped);
}

std::string XmlElement(const std::string& name, int number) {
  return XmlElement(name, std::to_string(number));
}

std::string XmlElement(const std::string& name, bool flag) {
  // Without the std::string, the literal would convert to bool and this overload would call itself
  // forever.
  return XmlElement(name, std::string(flag ? "true" : "false"));
}

std::string XmlDocument(const std::string& root, const std::string& elements) {
  return fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<{0}>\n{1}</{0}>\n", root, elements);
}

}  // namespace kitbloom
