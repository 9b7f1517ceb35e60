/*
 * Wraps one SQLite connection and turns its result codes into exceptions. The constructor opens
 * the file and, unless it is a snapshot, prepares the table; ReadAll and Write then run statements
 * made by Prepare. Every result code that matters goes through Checked, and the handles are closed
 * by Closer also when an exception passes.
 */
#include "host/services/settings_file.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace kitbloom {
namespace {

using Value = SettingsStore::Value;

// A step reports a row or the end through codes other than SQLITE_OK, so those two count as
// success as well.
int Checked(int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SettingsFile::Error(result);
  return result;
}

// Every byte is escaped, so a ? or # in a path can't be read as the start of a query or fragment:
// "a?" becomes "file:%61%3f".
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
  return uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  // The text is fetched before its length, because the fetch may convert the value and change its
  // size. SQL NULL gives a null pointer and so an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value ValueAt(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 whole = sqlite3_column_int64(row, column);
    // A whole number such as 3000000000 doesn't fit an int; it falls through and is returned as
    // the text "3000000000".
    if (std::in_range<int>(whole)) return static_cast<int>(whole);
  } else if (type == SQLITE_FLOAT) {
    const double real = sqlite3_column_double(row, column);
    if (std::abs(real) <= FLT_MAX) return static_cast<float>(real);
  }
  return TextAt(row, column);
}

int Bind(sqlite3_stmt* statement, int index, int whole) {
  return sqlite3_bind_int(statement, index, whole);
}

int Bind(sqlite3_stmt* statement, int index, float real) {
  return sqlite3_bind_double(statement, index, real);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must stay
  // unchanged until the statement is done with it. Write binds strings from its own arguments,
  // which outlive the statement.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SettingsFile::Error::Error(int code) : std::runtime_error(sqlite3_errstr(code)), code_(code) {}

bool SettingsFile::Error::IsDamage() const {
  // The statements never change, so a plain error means that the table is not ours.
  return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT || code_ == SQLITE_ERROR;
}

void SettingsFile::Closer::operator()(sqlite3* database) const {
  sqlite3_close_v2(database);
}

void SettingsFile::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SettingsFile::SettingsFile(const std::string& path, Access access) {
  const bool snapshot = access == Access::Snapshot;
  const std::string uri = FileUri(path) + (snapshot ? "?mode=ro&immutable=1" : "");
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &database,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails, so it is owned before Checked
  // can throw.
  database_.reset(database);
  Checked(result);
  // A snapshot stops here because the statements below would write to the file.
  if (snapshot) return;
  // The value column has no declared type, so SQLite converts nothing and whole numbers, reals and
  // text come back as the kind that was stored.
  Execute(
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

SettingsFile::Values SettingsFile::ReadAll() {
  Values values;
  // SQLite allows NULL in a text primary key, and blobs too; such rows are skipped.
  const Statement rows = Prepare("SELECT key, value FROM settings WHERE typeof(key) = 'text'");
  while (Checked(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  }
  return values;
}

// Every key must be present in values, or at() throws std::out_of_range. When a step throws,
// COMMIT isn't reached and the transaction stays open until the connection closes.
void SettingsFile::Write(const Values& values, const std::set<std::string>& keys) {
  // Takes the write lock at once, so a busy file fails here and not halfway through.
  Execute("BEGIN IMMEDIATE");
  const Statement insert = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
  for (const std::string& key : keys) {
    Checked(Bind(insert.get(), 1, key));
    Checked(std::visit([&](const auto& value) { return Bind(insert.get(), 2, value); }, values.at(key)));
    Checked(sqlite3_step(insert.get()));
    // The statement must be reset before new values can be bound for the next key.
    Checked(sqlite3_reset(insert.get()));
  }
  Execute("COMMIT");
}

void SettingsFile::Execute(const char* sql) {
  Checked(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Checked(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

}  // namespace kitbloom
