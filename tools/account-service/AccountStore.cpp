/*
 * Keeps accounts as rows of one SQLite table, reached through a single connection. Open makes the
 * file private, opens it and creates the table, and hands out a store only when all three worked.
 * Add, Find and MarkVerified then follow one pattern: lock the mutex, prepare, bind, step once,
 * and turn SQLite's code into a Result. The lock spans the whole pattern because error texts and
 * change counts belong to the connection, and another thread's statement would overwrite them.
 */
#include "tools/account-service/AccountStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/log/Log.h"

namespace game::account {
namespace {

// Runs at every open. A table that already exists is left alone, so a column added here does not
// reach older files. Names compare byte by byte: "Bob" and "bob" are two accounts.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " salt BLOB NOT NULL,"
    " hash BLOB NOT NULL,"
    " iterations INTEGER NOT NULL,"
    " type INTEGER NOT NULL DEFAULT 0,"
    " verified INTEGER NOT NULL DEFAULT 0)";

struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Call it right after the failing call: the message describes the connection's latest error and a
// further SQLite call may replace it.
void LogFailure(sqlite3* db, std::string_view what) {
    engine::LogError(std::string("account-service: database ") + std::string(what) + " failed: " + sqlite3_errmsg(db));
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        LogFailure(db, "prepare");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return Statement(stmt);
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The length is passed, so the view needs no terminating zero; SQLITE_TRANSIENT makes SQLite
    // take its own copy. Parameter indexes start at 1, column indexes at 0.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindBlob(sqlite3_stmt* s, int index, std::string_view bytes) {
    sqlite3_bind_blob(s, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* s, int column) {
    const void* data = sqlite3_column_blob(s, column);
    const int size = sqlite3_column_bytes(s, column);
    // SQLite returns a null pointer for a zero-length blob as well as for NULL; both become an
    // empty string. The bytes are copied because the pointer dies with the statement.
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

std::string OctalMode(mode_t mode) {
    char text[8];
    // The mask drops the file type and leaves at most four octal digits: 0100644 prints as "0644".
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Makes the folders on the way to `path` that are missing, each readable by its owner only.
bool MakeFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Collects from the deepest folder upwards: with only "a" present, "a/b/c" yields "a/b/c",
    // then "a/b", and the loop below creates them in reverse. An empty folder, from a bare file
    // name, needs nothing.
    for (auto f = folder; !f.empty() && !std::filesystem::exists(f, ec); f = f.parent_path()) {
        missing.push_back(f);
        // A root is its own parent; without this stop the walk would never end.
        if (f == f.parent_path()) break;
    }
    for (auto f = missing.rbegin(); f != missing.rend(); ++f) {
        // EEXIST is accepted because another process may have made the folder since the check.
        if (mkdir(f->c_str(), 0700) != 0 && errno != EEXIST) {
            engine::LogError("account-service: cannot make the folder " + f->string() + ": " + std::strerror(errno));
            return false;
        }
    }
    return true;
}

// Narrows `path` to its owner when others may read or write it; whether it is private now (a
// missing file is). `quiet` leaves out the log line.
bool Narrow(const std::string& path, bool quiet) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT;
    // 077 covers the group's and others' bits: 0644 leaves 044 and is narrowed, 0600 leaves 0 and
    // passes.
    if ((st.st_mode & 077) == 0) return true;
    if (chmod(path.c_str(), 0600) != 0) {
        engine::LogError("account-service: cannot narrow the rights of " + path + ": " + std::strerror(errno));
        return false;
    }
    if (!quiet)
        engine::LogWarning("account-service: " + path + " was open to other users (" + OctalMode(st.st_mode) +
                           "); narrowed to 0600");
    return true;
}

// The database holds password hashes: it and its journals are for the service's user alone. The
// file is made here (0600) when missing; SQLite gives its journals the rights of the database.
bool MakePrivate(const std::string& path) {
    if (!MakeFolders(std::filesystem::path(path).parent_path())) return false;
    // The mode counts only when the file is created; an existing one keeps its rights, hence the
    // Narrow call afterwards.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::LogError("account-service: cannot open the account database " + path + ": " + std::strerror(errno));
        return false;
    }
    // Closed before SQLite opens the file, since closing a descriptor drops the POSIX locks this
    // process holds on it.
    close(fd);
    bool ok = Narrow(path, false);
    // Narrow stands left of && so that each journal is still handled after an earlier failure.
    for (const char* journal : {"-journal", "-wal", "-shm"}) ok = Narrow(path + journal, true) && ok;
    return ok;
}

}  // namespace

std::unique_ptr<AccountStore> AccountStore::Open(const std::string& path) {
    if (!MakePrivate(path)) return nullptr;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The store owns the handle from here on, even when opening failed.
    std::unique_ptr<AccountStore> store(new AccountStore(db));
    if (rc != SQLITE_OK || !db) {
        engine::LogError("account-service: cannot open the account database " + path);
        return nullptr;
    }
    // A statement waits up to 2000 ms for another connection's lock; callers queued on the mutex
    // wait along with it.
    sqlite3_busy_timeout(db, 2000);
    // SQLite reads the file lazily, so a file that is no database is usually noticed here and not
    // at the open.
    if (!store->Execute(kSchema)) {
        engine::LogError("account-service: " + path + " is not a usable account database");
        return nullptr;
    }
    return store;
}

AccountStore::AccountStore(sqlite3* db) : m_db(db) {}

// Closing succeeds only once every statement is finalised; each Statement is local to one method,
// so none outlives its call. A null handle is a no-op.
AccountStore::~AccountStore() { sqlite3_close(m_db); }

// Takes no lock: Open calls it before anyone else has the store.
bool AccountStore::Execute(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(m_db, "statement");
    return false;
}

AccountStore::Result AccountStore::Add(const Account& account) {
    std::lock_guard lock(m_mutex);
    // Declared after the lock, so it is finalised before the mutex is released.
    Statement s = Prepare(m_db, "INSERT INTO accounts (name, salt, hash, iterations, type, verified) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (!s) return Result::Failed;
    BindText(s.get(), 1, account.name);
    BindBlob(s.get(), 2, account.hash.salt);
    BindBlob(s.get(), 3, account.hash.key);
    sqlite3_bind_int(s.get(), 4, account.hash.iterations);
    sqlite3_bind_int(s.get(), 5, account.type);
    sqlite3_bind_int(s.get(), 6, account.verified ? 1 : 0);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return Result::Ok;
    // The insert itself detects a duplicate, leaving no gap between a check and the write. The
    // extended code tells a taken name from other broken constraints, such as NOT NULL.
    if (sqlite3_extended_errcode(m_db) == SQLITE_CONSTRAINT_PRIMARYKEY) return Result::NameTaken;
    LogFailure(m_db, "insert");
    return Result::Failed;
}

AccountStore::Result AccountStore::Find(std::string_view name, Account& out) {
    std::lock_guard lock(m_mutex);
    Statement s = Prepare(m_db, "SELECT salt, hash, iterations, type, verified FROM accounts WHERE name = ?1");
    if (!s) return Result::Failed;
    BindText(s.get(), 1, name);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return Result::NotFound;
    if (rc != SQLITE_ROW) {
        LogFailure(m_db, "lookup");
        return Result::Failed;
    }
    // `out` is written only from here on, so NotFound and Failed leave it untouched.
    out.name = std::string(name);
    out.hash = {ColumnBytes(s.get(), 0), ColumnBytes(s.get(), 1), sqlite3_column_int(s.get(), 2)};
    out.type = sqlite3_column_int(s.get(), 3);
    out.verified = sqlite3_column_int(s.get(), 4) != 0;
    return Result::Ok;
}

AccountStore::Result AccountStore::MarkVerified(std::string_view name) {
    std::lock_guard lock(m_mutex);
    Statement s = Prepare(m_db, "UPDATE accounts SET verified = 1 WHERE name = ?1");
    if (!s) return Result::Failed;
    BindText(s.get(), 1, name);
    if (sqlite3_step(s.get()) != SQLITE_DONE) {
        LogFailure(m_db, "update");
        return Result::Failed;
    }
    // SQLite counts matched rows even when the value stays the same, so marking a verified account
    // again is still Ok.
    return sqlite3_changes(m_db) > 0 ? Result::Ok : Result::NotFound;
}

}  // namespace game::account
