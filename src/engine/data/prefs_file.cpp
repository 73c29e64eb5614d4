#include "engine/data/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace pinloop {
namespace {

constexpr int kBusyMilliseconds = 200;

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are sound, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PrefsFile::Error(sqlite3_errmsg(database), damaged);
}

}  // namespace

class PrefsFile::Statement final {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    bool NextRow() { return Check(database_, sqlite3_step(statement_)) == SQLITE_ROW; }

    void Bind(int index, int value) { Check(database_, sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(database_, sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(database_,
              sqlite3_bind_text64(statement_, index, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    std::optional<PrefValue> Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<int64_t>(sqlite3_column_int64(statement_, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

PrefsFile::PrefsFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    database_.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // Nothing is written into a file that has not proved sound.
    FoldLogOnClose(false);
}

PrefTable PrefsFile::Read() {
    if (Statement check(database_.get(), "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") {
        throw Error("the integrity check failed", true);
    }
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    PrefTable values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    FoldLogOnClose(true);
    return values;
}

void PrefsFile::Write(const PrefTable& values, const std::set<std::string>& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement change(database_.get(), kept ? "REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                   : "DELETE FROM prefs WHERE key = ?");
            change.Bind(1, key);
            if (kept) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
            change.NextRow();
        }
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::Execute(const char* sql) {
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void PrefsFile::FoldLogOnClose(bool fold) {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

}  // namespace pinloop
