// Reads a CSV text with a header row into records. A record lists its fields in `void Describe(const
// CsvRow&)`.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/values.h"

namespace kitbloom {

/// Fills fields from the columns of their names. A field whose column or cell is missing or empty is left
/// alone; a cell that doesn't convert throws std::runtime_error.
class CsvRow {
 public:
  using Cells = std::vector<std::string>;
  using Columns = std::map<std::string, std::size_t, std::less<>>;

  CsvRow(const Columns& columns, const Cells& cells) : columns_(columns), cells_(cells) {}

  /// A text, an `int`, a `float`, a `bool`, or a vector of one of them, whose cell is split at ','.
  template <class Value>
  void Field(std::string_view name, Value& value) const {
    if (const std::string_view cell = Cell(name); !cell.empty()) Convert(cell, value);
  }

  /// An enumeration; `members` are the exact names of its values, from 0 up.
  template <class Enum>
  void Field(std::string_view name, Enum& value, std::span<const std::string_view> members) const {
    if (const std::string_view cell = Cell(name); !cell.empty()) value = Enum(IndexIn(members, cell));
  }

 private:
  std::string_view Cell(std::string_view name) const;
  static int IndexIn(std::span<const std::string_view> members, std::string_view cell);

  static void Convert(std::string_view cell, std::string& value) { value = cell; }
  static void Convert(std::string_view cell, bool& value) { value = ParseValue<bool>(cell); }
  static void Convert(std::string_view cell, float& value) { value = ParseValue<float>(cell); }
  /// A decimal is rounded.
  static void Convert(std::string_view cell, int& value);
  template <class Item>
  static void Convert(std::string_view cell, std::vector<Item>& items) {
    items.clear();
    for (std::string_view piece : Split(cell, ',')) Convert(piece, items.emplace_back());
  }

  const Columns& columns_;
  const Cells& cells_;
};

struct CSVSerializer {
  using Rows = std::vector<CsvRow::Cells>;

  template <class Record>
  static std::vector<Record> Deserialize(std::string_view text) {
    return CreateArray<Record>(ParseCSV(text, ','));
  }

  /// Takes any text. Blank lines and an unquoted empty last cell are dropped. Inside quotes, "" and \" are a
  /// quote and \n is a line break.
  static Rows ParseCSV(std::string_view text, char separator);

  /// A record for each row after the header. Throws when there is no header or it repeats a cell.
  template <class Record>
  static std::vector<Record> CreateArray(const Rows& rows) {
    const CsvRow::Columns columns = ReadHeader(rows);
    std::vector<Record> records(rows.size() - 1);
    for (std::size_t i = 0; i < records.size(); ++i) records[i].Describe(CsvRow(columns, rows[i + 1]));
    return records;
  }

 private:
  /// A column answers to its exact title, and to the title's letters and digits in lower case.
  static CsvRow::Columns ReadHeader(const Rows& rows);
};

}  // namespace kitbloom
