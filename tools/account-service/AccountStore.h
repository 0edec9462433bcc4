#pragma once
// The accounts in one SQLite file: name, password hash, account type and whether the account has
// passed the identity check. Nothing else about the player is kept. Every statement binds its
// values; calls from several threads are serialised.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "tools/account-service/PasswordHasher.h"

struct sqlite3;

namespace game::account {

class AccountStore {
public:
    struct Account {
        std::string name;
        PasswordHasher::Hash hash;
        int type = 0;
        bool verified = false;
    };
    enum class Result { Ok, NotFound, NameTaken, Failed };

    // Opens the file, creating it (0600, in folders made 0700) and its table when missing; a file
    // open to other users is narrowed to 0600, with a log line naming it. Nothing, with a log
    // line, when it cannot be opened or is not an account database; the file's content is then
    // left as it is.
    static std::unique_ptr<AccountStore> Open(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // NameTaken when an account of that name exists.
    Result Add(const Account& account);
    // Ok with `out` filled, or NotFound.
    Result Find(std::string_view name, Account& out);
    // Records that the account passed the identity check; NotFound for an unknown name.
    Result MarkVerified(std::string_view name);

private:
    explicit AccountStore(sqlite3* db);
    bool Execute(const char* sql);

    std::mutex m_mutex;
    sqlite3* m_db;  // owned; closed by the destructor
};

}  // namespace game::account
