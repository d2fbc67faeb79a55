/*
 * Wraps one SQLite connection and turns its result codes into a DatabaseError, which tells damaged
 * content from other trouble. Execute, ExecuteForEach and Query pass their codes through Checked;
 * RollBack and SetCheckpointOnClose ignore theirs. Statements are finalized by their owner, also
 * when an exception passes through.
 */
#include "platform/store/Database.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/Owned.h"

namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

// Someone looking at the save with another program may hold it for a moment.
constexpr int kBusyMilliseconds = 50;

// SQLite's own words for a failure of the disk, such as "disk I/O error", leave out what the system said, which is
// often the part that helps: "No space left on device".
std::string Reason(sqlite3* connection, int code) {
  std::string reason = sqlite3_errmsg(connection);
  // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff gives 10, which is SQLITE_IOERR.
  const int primary = code & 0xff;
  if (primary != SQLITE_IOERR && primary != SQLITE_FULL && primary != SQLITE_CANTOPEN) return reason;
  if (const int error = sqlite3_system_errno(connection); error != 0)
    reason += std::string(" (") + strerror(error) + ")";
  return reason;
}

// Hands the codes of success back, so that Query can tell a row from the end of the rows.
int Checked(sqlite3* connection, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // The statements are fixed, so a plain error means that the tables are not ours.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw DatabaseError(Reason(connection, code), damaged);
}

Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Checked(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  return Statement(statement);
}

int Bind(sqlite3_stmt* statement, int parameter, std::int64_t number) {
  return sqlite3_bind_int64(statement, parameter, number);
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& text) {
  // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the text must outlive the step.
  // In ExecuteForEach it lives in the entries, which outlast the statement.
  return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  // The length is asked for after the text, since sqlite3_column_text may convert the value and
  // the count is that of the converted form.
  return {text, text + sqlite3_column_bytes(row, column)};
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  if (const int code = sqlite3_open(file.c_str(), &connection_); code != SQLITE_OK) {
    // SQLite may hand back a connection even when opening fails. The reason is read from it before
    // it is closed.
    const std::string reason = connection_ ? Reason(connection_, code) : sqlite3_errstr(code);
    sqlite3_close(connection_);
    throw DatabaseError(reason, false);
  }
  sqlite3_busy_timeout(connection_, kBusyMilliseconds);
  SetCheckpointOnClose(false);
}

Database::~Database() { sqlite3_close(connection_); }

void Database::Execute(const char* sql) {
  Checked(connection_, sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr));
}

void Database::ExecuteForEach(const char* sql, const PrefMap& entries) {
  // Prepared even when there are no entries, so that SQL which does not fit the tables fails
  // anyway. SqliteStore::Open relies on this.
  const Statement statement = Prepare(connection_, sql);
  for (const auto& [key, value] : entries) {
    Checked(connection_, Bind(statement.get(), 1, key));
    Checked(connection_, std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, value));
    Checked(connection_, sqlite3_step(statement.get()));
    // A statement must be reset before its parameters can be bound again.
    sqlite3_reset(statement.get());
  }
}

PrefMap Database::Query(const char* sql) {
  const Statement statement = Prepare(connection_, sql);
  sqlite3_stmt* row = statement.get();
  PrefMap entries;
  while (Checked(connection_, sqlite3_step(row)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_NULL || sqlite3_column_type(row, 0) == SQLITE_NULL) continue;
    // Integers stay numbers, and other types are read as text, so a real 1.5 becomes "1.5". Of two
    // rows with one key the later wins.
    entries[TextAt(row, 0)] =
        type == SQLITE_INTEGER ? PrefValue(std::int64_t{sqlite3_column_int64(row, 1)}) : PrefValue(TextAt(row, 1));
  }
  return entries;
}

// Without an open transaction SQLite merely refuses the command, so this may also follow a BEGIN
// that failed.
void Database::RollBack() noexcept { sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::SetCheckpointOnClose(bool checkpoint) {
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}
