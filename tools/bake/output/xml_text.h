// The flat XML records that the catalogues read.
#pragma once

#include <string>

namespace kitbloom {

/// Each on a line of its own.
std::string XmlElement(const std::string& name, const std::string& text);
std::string XmlElement(const std::string& name, int number);
std::string XmlElement(const std::string& name, bool flag);

std::string XmlDocument(const std::string& root, const std::string& elements);

}  // namespace kitbloom
