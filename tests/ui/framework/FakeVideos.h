#pragma once
// A video bridge that the screen tests answer: it says whether a video is ready, keeps the latest
// request and sets its outcome when told.
#include <memory>

#include "data/transactions/DataAction.h"
#include "data/transactions/VideoBridge.h"

namespace game::test {

class FakeVideos : public VideoBridge {
public:
    explicit FakeVideos(bool ready = true) : available(ready) {}
    bool HasVedio() override { return available; }
    int PlayVedio(std::weak_ptr<DataAction> action) override {
        pending = std::move(action);
        return ++count;
    }
    void Forget(int) override {}
    void Answer(int state) {
        if (auto a = pending.lock()) a->SetVedioState(state);
    }
    bool available = true;
    std::weak_ptr<DataAction> pending;
    int count = 0;
};

}  // namespace game::test
