#pragma once
// A video service under the test's control: it says whether a video is ready, records the
// requests and the forgotten ones, and answers the latest request when told.
#include <memory>
#include <vector>

#include "data/transactions/DataAction.h"
#include "data/transactions/VideoBridge.h"

namespace game::test {

class FakeVideos : public VideoBridge {
public:
    explicit FakeVideos(bool ready = true) : available(ready) {}

    bool available = true;
    std::vector<std::weak_ptr<DataAction>> requests;  // index = request number - 1
    std::vector<int> forgotten;

    bool HasVedio() override { return available; }
    int PlayVedio(std::weak_ptr<DataAction> action) override {
        requests.push_back(std::move(action));
        return static_cast<int>(requests.size());
    }
    void Forget(int request) override { forgotten.push_back(request); }
    // Answers the latest request (when its transaction still exists).
    void Answer(int state) {
        if (requests.empty()) return;
        if (auto a = requests.back().lock()) a->SetVedioState(state);
    }
};

}  // namespace game::test
