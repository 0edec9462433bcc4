// Saves survive a kill at any moment: a child process saves every file the game writes in a loop,
// numbering each version, and is killed with SIGKILL at random points. After every kill each file
// must read as a whole record whose number did not go back, and the stored password must still
// open with the stored key.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "AcountData.pb.h"
#include "GameData.pb.h"
#include "IapRequestDatas.pb.h"
#include "PrefileData.pb.h"
#include "data/files/RecordFile.h"
#include "data/iap/IapManager.h"
#include "data/run/GameData.h"
#include "tests/data/DataFixture.h"

namespace game::test {
namespace {

constexpr const char* kPassword = "kill-test-password";

// The version numbers of the files on disk; -1 for a file not written yet.
struct Versions {
    int progress = -1, run = -1, account = -1, orders = -1;
};

[[noreturn]] void SaveForever() {
    engine::SetLogEcho(false);
    PrefileData* progress = PrefileData::LoadPrefileData("killtest");
    AcountData& account = AcountData::GetIns();
    GameData run;
    int n = progress->Data().gold() + 1;
    const std::function<void(int)> saves[] = {
        [&](int v) {
            progress->Data().set_gold(v);
            progress->SavePrefile();
        },
        [&](int v) {
            run.Data().set_playerlevel(v);
            run.Save();
        },
        [&](int v) {
            account.Data().set_acountname("v" + std::to_string(v));
            account.SetPassword(kPassword);
            account.SaveAcount();
        },
        // The order file is written through the same record file path as the purchase bridge's.
        [&](int v) {
            rec::IapRequestDatas orders;
            rec::IapRequest& order = (*orders.mutable_requests())["order"];
            order.set_orderid("order");
            order.set_iapitemdataid(v);
            RecordFile::Save(IapManager::requestpath, orders);
        },
    };
    constexpr int kFiles = 4;
    // Each start begins with another file, so a kill that comes early still reaches every file.
    for (int first = n % kFiles;; ++n)
        for (int k = 0; k < kFiles; ++k) saves[(first + k) % kFiles](n);
}

class SaveKillTest : public DataFixture {
protected:
    // Reads every file as the game would, failing the test on a torn or damaged one.
    Versions Read() {
        Versions v;
        rec::PrefileData progress;
        rec::GameData run;
        rec::AcountData account;
        rec::IapRequestDatas orders;
        using R = RecordFile::LoadResult;
        R p = RecordFile::Load(PrefileData::prefilepath, progress);
        R g = RecordFile::Load(GameData::gamedatapath, run);
        R a = RecordFile::Load(AcountData::acountpath, account);
        R o = RecordFile::Load(IapManager::requestpath, orders);
        EXPECT_NE(o, R::Bad);
        if (o == R::Loaded) v.orders = orders.requests().at("order").iapitemdataid();
        EXPECT_NE(p, R::Bad);
        EXPECT_NE(g, R::Bad);
        EXPECT_NE(a, R::Bad);
        if (p == R::Loaded) v.progress = progress.gold();
        if (g == R::Loaded) v.run = run.playerlevel();
        // The account record is first written, unnamed and without a password, when it is made.
        if (a == R::Loaded && !account.acountname().empty()) {
            v.account = std::stoi(account.acountname().substr(1));
            AcountData::Forget();
            KeyStore::Forget();
            EXPECT_EQ(AcountData::GetIns().GetPassword(), kPassword) << "the password no longer opens";
            AcountData::Forget();
        }
        return v;
    }
    int BadFiles() const {
        int bad = 0;
        for (const auto& entry : std::filesystem::directory_iterator(engine::Storage::Root()))
            if (entry.path().extension() == ".bad") ++bad;
        return bad;
    }
};

TEST_F(SaveKillTest, EveryFileIsAWholeVersionAfterAKillAtAnyMoment) {
    const unsigned seed = std::random_device{}();
    std::printf("kill test seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    Versions last;
    int kills = 0;
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        PrefileData::Forget();
        AcountData::Forget();
        KeyStore::Forget();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++kills;
        Versions now = Read();
        EXPECT_GE(now.progress, last.progress) << "round " << round;
        EXPECT_GE(now.run, last.run) << "round " << round;
        EXPECT_GE(now.account, last.account) << "round " << round;
        EXPECT_GE(now.orders, last.orders) << "round " << round;
        last = now;
    }
    EXPECT_EQ(BadFiles(), 0);
    EXPECT_GT(kills, 100);
    // The loop really saved between kills: the files moved on (how far depends on the disk).
    EXPECT_GT(last.progress, 10);
    EXPECT_GT(last.run, 10);
    EXPECT_GT(last.account, 10);
    EXPECT_GT(last.orders, 10);
}

}  // namespace
}  // namespace game::test
