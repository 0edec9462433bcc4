#pragma once
// A local account service on loopback for tests: it records every POST body and answers each
// "action" as the test says (status, body, and whether a Date header comes along); GET asks for
// the time and gets it in the Date header. Points the account service address at itself.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/transactions/AccountServiceAddress.h"
#include "engine/net/HttpDate.h"
#include "tests/engine/net/LocalHttpServer.h"

namespace game::test {

struct Reply {
    int status = 200;
    std::string body;
    bool date = true;
};

class FakeAccountService {
public:
    explicit FakeAccountService(int64_t serverSeconds = 1700000000) : m_seconds(serverSeconds) {
        m_server = std::make_unique<LocalHttpServer>([this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            if (req.method == "GET") {
                if (m_stampFails) {
                    res.status = 500;
                    return;
                }
                res.set_header("Date", engine::HttpDate::Format(m_seconds));
                return;
            }
            m_posts.push_back(req.body);
            m_contentTypes.push_back(req.get_header_value("Content-Type"));
            nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
            std::string action = body.is_object() ? body.value("action", "") : "";
            Reply reply = m_replies.count(action) ? m_replies[action] : Reply{404, "", false};
            res.status = reply.status;
            if (reply.date) res.set_header("Date", engine::HttpDate::Format(m_seconds));
            res.set_content(reply.body, "application/json");
        });
        EXPECT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(m_server->Port())));
    }
    ~FakeAccountService() { AccountServiceAddress::Reset(); }

    void Answer(const std::string& action, Reply reply) {
        std::lock_guard lock(m_mutex);
        m_replies[action] = std::move(reply);
    }
    void FailStamps(bool fail) {
        std::lock_guard lock(m_mutex);
        m_stampFails = fail;
    }
    std::vector<std::string> Posts() {
        std::lock_guard lock(m_mutex);
        return m_posts;
    }
    std::vector<std::string> ContentTypes() {
        std::lock_guard lock(m_mutex);
        return m_contentTypes;
    }
    void ClearPosts() {
        std::lock_guard lock(m_mutex);
        m_posts.clear();
    }

private:
    int64_t m_seconds;
    std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::vector<std::string> m_posts;
    std::vector<std::string> m_contentTypes;
    bool m_stampFails = false;
    std::unique_ptr<LocalHttpServer> m_server;  // last: stops before the fields it uses go
};

}  // namespace game::test
