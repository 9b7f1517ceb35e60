/*
 * Turns CSV text into rows of cells and looks cells up by column name. ParseCSV eats the text from
 * the front, ReadHeader maps titles to indices, and a CsvRow then joins that map with one row to
 * convert fields.
 */
#include "core/text/csv_serializer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace kitbloom {
namespace {

/// Takes `prefix` off the text if it starts with it.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Moves what follows an opening quote into `cell`. False when the text ends before the closing quote.
bool TakeQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    // Both escapes must be tried before the lone quote, or the first half of a doubled quote would
    // close the cell.
    if (Skip(text, "\\\"") || Skip(text, "\"\"")) {
      cell += '"';
    } else if (Skip(text, "\\n")) {
      cell += '\n';
    } else if (Skip(text, "\"")) {
      return true;
    } else {
      cell += text.front();
      text.remove_prefix(1);
    }
  }
  return false;
}

std::string SimpleForm(std::string_view title) {
  std::string simple;
  for (char original : title) {
    const char c = ToLower(original);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) simple += c;
  }
  return simple;
}

}  // namespace

// The name isn't simplified here: a title "Item ID" is found as "Item ID" or "itemid", but not as
// "item id". A row may be shorter than the header, hence the size check.
std::string_view CsvRow::Cell(std::string_view name) const {
  const auto column = columns_.find(name);
  if (column == columns_.end() || column->second >= cells_.size()) return {};
  return cells_[column->second];
}

int CsvRow::IndexIn(std::span<const std::string_view> members, std::string_view cell) {
  const auto found = std::ranges::find(members, cell);
  if (found == members.end()) throw std::runtime_error(fmt::format("\"{}\" names no member", cell));
  return static_cast<int>(found - members.begin());
}

void CsvRow::Convert(std::string_view cell, int& value) {
  const bool decimal = cell.find('.') != std::string_view::npos;
  // Rounding goes through text, so "2.7" becomes "3", and a result too large for an `int` is
  // refused by the parser instead of overflowing a cast.
  value = decimal ? ParseValue<int>(fmt::format("{:.0f}", ParseValue<float>(cell))) : ParseValue<int>(cell);
}

CSVSerializer::Rows CSVSerializer::ParseCSV(std::string_view text, char separator) {
  Rows rows;
  CsvRow::Cells row;
  std::string cell;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] {
    // An empty cell is pending both after a closed quote and after a last separator, so neither
    // adds a cell. The '\n' of a "\r\n" finds the row empty too and adds nothing.
    if (!cell.empty()) endCell();
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  while (!text.empty()) {
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '\r' || c == '\n') {
      endRow();
    } else if (c == separator) {
      endCell();
    } else if (c != '"') {
      cell += c;
    } else if (TakeQuoted(text, cell)) {
      endCell();
      // The closing quote has already ended the cell, so its separator is swallowed; otherwise
      // "a",b would read as three cells.
      Skip(text, {&separator, 1});
    }
  }
  endRow();
  return rows;
}

CsvRow::Columns CSVSerializer::ReadHeader(const Rows& rows) {
  if (rows.empty()) throw std::runtime_error("there is no header row");
  const CsvRow::Cells& titles = rows.front();
  CsvRow::Columns columns;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (!columns.emplace(titles[i], i).second) {
      throw std::runtime_error(fmt::format("the header has \"{}\" twice", titles[i]));
    }
  }
  // Exact titles went in first and `emplace` never overwrites, so they win: with "Item ID" and
  // "itemid", the name "itemid" means the second column.
  for (std::size_t i = 0; i < titles.size(); ++i) columns.emplace(SimpleForm(titles[i]), i);
  return columns;
}

}  // namespace kitbloom
