#include "tools/account-service/ConnectionLimit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game::account {
namespace {

// A member that notes when it is closed, as a connection's socket would be.
struct FakeConnection : ConnectionLimit::Member {
    explicit FakeConnection(std::string name, std::vector<std::string>& closed) : name(std::move(name)), closed(closed) {}
    void Close() override { closed.push_back(name); }
    std::string name;
    std::vector<std::string>& closed;
};

TEST(ConnectionLimit, ClosesTheLongestIdleForANewOneAndNeverABusyOne) {
    std::vector<std::string> closed;
    FakeConnection a("a", closed), b("b", closed), c("c", closed);
    ConnectionLimit limit(3);
    for (FakeConnection* m : {&a, &b, &c}) {
        ASSERT_TRUE(limit.MakeRoom());
        limit.Idle(*m);
    }
    limit.Busy(a);  // a is answered, then waits again: now the most recently idle
    limit.Idle(a);
    limit.Busy(b);

    EXPECT_TRUE(limit.MakeRoom());
    EXPECT_EQ(closed, std::vector<std::string>{"c"});
    EXPECT_EQ(limit.Open(), 2u);
    FakeConnection d("d", closed);
    limit.Idle(d);

    EXPECT_TRUE(limit.MakeRoom());
    EXPECT_EQ(closed, (std::vector<std::string>{"c", "a"}));
    FakeConnection e("e", closed);
    limit.Busy(e);
    limit.Busy(d);
    EXPECT_FALSE(limit.MakeRoom()) << "every place is being answered";
    EXPECT_EQ(closed.size(), 2u);

    // A connection that leaves frees its place, and leaving twice changes nothing.
    limit.Left(c);
    limit.Left(b);
    limit.Left(b);
    EXPECT_EQ(limit.Open(), 2u);
    EXPECT_TRUE(limit.MakeRoom());
    EXPECT_EQ(closed.size(), 2u);

    limit.CloseAll();
    EXPECT_EQ(limit.Open(), 0u);
    EXPECT_EQ(closed.size(), 4u);
}

}  // namespace
}  // namespace game::account
