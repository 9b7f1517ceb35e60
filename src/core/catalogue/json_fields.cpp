/*
 * Parses a text once and hands the caller's reader a view of its object, from which fields are
 * fetched by name and checked for kind. Faults of the JSON library come out as std::runtime_error,
 * so callers have one type to catch.
 */
#include "core/catalogue/json_fields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kitbloom {

using Json = nlohmann::json;

JsonFields::JsonFields(const Json& object, Integers integers) : object_(object), integers_(integers) {
  if (!object.is_object()) throw std::runtime_error("a record is no JSON object");
}

void JsonFields::Read(std::string_view text, const Reader& read, Integers integers) {
  try {
    // The parsed document lives only for this statement and JsonFields merely refers to it, so a
    // reader mustn't keep one.
    read(JsonFields(Json::parse(text), integers));
  } catch (const Json::exception& fault) {
    throw std::runtime_error(fmt::format("no JSON: {}", fault.what()));
  }
}

const Json* JsonFields::Find(const char* name, std::string_view kind) const {
  const auto found = object_.find(name);
  if (found == object_.end() || found->is_null()) return nullptr;
  // The library calls integers and fractions alike "number", so the int reader has to tell them
  // apart itself.
  if (found->type_name() != kind) throw std::runtime_error(fmt::format("\"{}\" is no {}", name, kind));
  return &*found;
}

void JsonFields::Field(const char* name, bool& value) const {
  if (const Json* field = Find(name, "boolean")) field->get_to(value);
}

void JsonFields::Field(const char* name, int& value) const {
  const Json* field = Find(name, "number");
  if (!field) return;
  // A double holds every int exactly. 3.0 is taken as 3, while 2.5 and 3000000000 throw.
  const double number = field->get<double>();
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    throw std::runtime_error(fmt::format("\"{}\" is no integer", name));
  }
  if (integers_ == Integers::NotNegative && number < 0)
    throw std::runtime_error(fmt::format("\"{}\" is negative", name));
  value = static_cast<int>(number);
}

void JsonFields::Field(const char* name, std::string& value) const {
  if (const Json* field = Find(name, "string")) field->get_to(value);
}

void JsonFields::Objects(const char* name, const Reader& read) const {
  const Json* array = Find(name, "array");
  if (!array) return;
  // Nested objects inherit the rule for integers.
  for (const Json& item : *array) read(JsonFields(item, integers_));
}

}  // namespace kitbloom
