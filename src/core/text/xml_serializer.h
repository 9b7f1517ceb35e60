// Records as XML. A record names its root element in `kXmlRoot` and lists its fields once, in
// `void Describe(XmlFields&)`; that one list serves both reading and writing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitbloom {

/// Writes the fields that it is shown, in that order, or fills them. Reading takes elements in any order,
/// skips unknown ones and leaves a field alone when its element is absent.
class XmlFields {
 public:
  using Description = std::function<void(XmlFields&)>;

  virtual void Attribute(const char* name, std::string& value) = 0;
  virtual void Element(const char* name, bool& value) = 0;
  virtual void Element(const char* name, int& value) = 0;
  virtual void Element(const char* name, std::string& value) = 0;
  /// Left out when unset.
  virtual void Element(const char* name, std::optional<std::string>& value) = 0;
  /// One element for each item.
  virtual void Elements(const char* name, std::vector<std::string>& items) = 0;
  /// One element that holds the fields of `describe`.
  virtual void Group(const char* name, const Description& describe) = 0;

  /// One element for each record.
  template <class Record>
  void Records(const char* name, std::vector<Record>& records) {
    records.resize(CountOf(name, records.size()));
    auto next = records.begin();
    Groups(name, records.size(), [&](XmlFields& fields) { (next++)->Describe(fields); });
  }

 protected:
  ~XmlFields() = default;

  /// How many records the list is to have, given that it has `held`.
  virtual std::size_t CountOf(const char* name, std::size_t held) const = 0;
  virtual void Groups(const char* name, std::size_t count, const Description& describe) = 0;
};

struct XMLSerializer {
  template <class Record>
  static std::string SerializeXML(Record record) {
    return Write(Record::kXmlRoot, [&](XmlFields& fields) { record.Describe(fields); });
  }

  /// Takes any text. Throws std::runtime_error, saying why, when it is no XML, has another root or holds a
  /// value that doesn't convert.
  template <class Record>
  static Record DeserializeXML(std::string_view text) {
    Record record;
    Read(text, Record::kXmlRoot, [&](XmlFields& fields) { record.Describe(fields); });
    return record;
  }

 private:
  static std::string Write(const char* root, const XmlFields::Description& describe);
  static void Read(std::string_view text, const char* root, const XmlFields::Description& describe);
};

}  // namespace kitbloom
