#pragma once
// One request in flight, as its sender sees it. Main thread only: the client fills it in while
// polling, so a frame-stepped task can wait for Done() and then read Response().
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpCall {
public:
    bool Done() const { return m_done; }
    // Valid once Done().
    const HttpResponse& Response() const { return m_response; }

private:
    friend class HttpClient;
    bool m_done = false;
    HttpResponse m_response;
};

}  // namespace engine
