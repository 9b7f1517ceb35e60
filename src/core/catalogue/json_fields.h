// Reads a record's fields from a JSON object, by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kitbloom {

/// An absent or null field leaves its value alone. One of the wrong kind throws std::runtime_error.
class JsonFields {
 public:
  using Reader = std::function<void(const JsonFields&)>;
  /// What an integer field may hold. Outside it, it is of the wrong kind.
  enum class Integers { Any, NotNegative };

  /// Takes any text, and throws unless it is one JSON object.
  static void Read(std::string_view text, const Reader& read, Integers integers = Integers::Any);

  void Field(const char* name, bool& value) const;
  void Field(const char* name, int& value) const;
  void Field(const char* name, std::string& value) const;
  /// Calls `read` for each object of an array.
  void Objects(const char* name, const Reader& read) const;

 private:
  JsonFields(const nlohmann::json& object, Integers integers);

  /// Null when the field is absent or null. `kind` is as nlohmann::json::type_name gives it.
  const nlohmann::json* Find(const char* name, std::string_view kind) const;

  const nlohmann::json& object_;
  Integers integers_;
};

}  // namespace kitbloom
