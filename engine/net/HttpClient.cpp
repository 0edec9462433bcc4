#include "engine/net/HttpClient.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/app/FrameDriver.h"
#include "engine/app/Time.h"
#include "engine/net/HttpUrl.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// One exchange. The main thread owns `call`; the rest is shared with the worker under `mutex`.
struct Job {
    HttpRequest request;
    HttpUrl url;
    std::shared_ptr<HttpCall> call;
    Clock::time_point deadline;
    Clock::time_point finishedAt;  // written by the worker before it hands the job back
    bool finished = false;         // handed back; under the client's mutex

    std::mutex mutex;
    httplib::Client* client = nullptr;  // set while the worker runs the exchange
    bool abandoned = false;             // the main thread gave up; skip or cut the exchange
};

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f || std::string_view("()<>@,;:\\\"/[]?={}").find(ch) != std::string_view::npos)
            return false;
    }
    return true;
}

bool IsFieldValue(std::string_view s) {
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n' || c == 0 || c == 0x7f) return false;
    }
    return true;
}

// Why the request cannot be sent; empty when it can.
std::string Refusal(const HttpRequest& r, const std::optional<HttpUrl>& url) {
    if (!url) return "not an http(s) address";
    if (std::string why = url->PolicyError(); !why.empty()) return why;
    if (!IsToken(r.method)) return "bad method";
    for (const auto& [name, value] : r.headers)
        if (!IsToken(name) || !IsFieldValue(value)) return "bad header '" + name + "'";
    if (!(r.timeoutSeconds > 0) || !std::isfinite(r.timeoutSeconds)) return "bad time-out";
    return "";
}

void SetTimeouts(httplib::Client& cli, float seconds) {
    auto whole = static_cast<time_t>(seconds);
    auto micros = static_cast<time_t>((seconds - static_cast<float>(whole)) * 1e6f);
    cli.set_connection_timeout(whole, micros);
    cli.set_read_timeout(whole, micros);
    cli.set_write_timeout(whole, micros);
}

std::string ErrorText(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection: return "could not connect";
        case httplib::Error::ConnectionTimeout: return "connection timed out";
        case httplib::Error::Read: return "the answer could not be read as HTTP";
        case httplib::Error::Write: return "the request could not be written";
        case httplib::Error::Canceled: return "the answer was cut off";
        case httplib::Error::SSLConnection: return "the TLS connection failed";
        case httplib::Error::SSLLoadingCerts: return "the trusted certificates could not be loaded";
        case httplib::Error::SSLServerVerification: return "the server certificate is not trusted";
        default: return "request failed (" + httplib::to_string(e) + ")";
    }
}

// The system's trusted authorities, plus those in extraFile when one is named; nothing when that
// file cannot be read as certificates.
X509_STORE* TrustStore(const std::string& extraFile) {
    X509_STORE* store = X509_STORE_new();
    if (!store) return nullptr;
    X509_STORE_set_default_paths(store);
    if (!extraFile.empty() && X509_STORE_load_file(store, extraFile.c_str()) != 1) {
        ERR_clear_error();
        X509_STORE_free(store);
        return nullptr;
    }
    return store;
}

std::mutex g_trustMutex;
std::string g_extraTrust;

// Runs on a worker thread.
HttpResponse Exchange(Job& job) {
    HttpResponse out;
    httplib::Client cli(job.url.Origin());
    SetTimeouts(cli, job.request.timeoutSeconds);
    cli.set_keep_alive(false);
    // A request goes out as headers and body in two writes; the body must not wait for the
    // server's delayed acknowledgement of the headers.
    cli.set_tcp_nodelay(true);
    cli.set_follow_location(false);
    if (job.url.scheme == "https") {
        cli.enable_server_certificate_verification(true);
        X509_STORE* store = TrustStore(job.request.caCertFile);
        if (!store) {
            out.error = "the trusted certificates could not be loaded from " + job.request.caCertFile;
            return out;
        }
        cli.set_ca_cert_store(store);  // the client owns it from here
    }
    {
        std::lock_guard lock(job.mutex);
        if (job.abandoned) return out;
        job.client = &cli;
    }

    httplib::Request req;
    req.method = job.request.method;
    req.path = job.url.target;
    for (const auto& [name, value] : job.request.headers) req.headers.emplace(name, value);
    req.body = job.request.body;
    std::string body;
    bool tooLong = false;
    req.content_receiver = [&](const char* data, size_t len, uint64_t, uint64_t) {
        if (body.size() + len > HttpClient::kMaxBodyBytes) {
            tooLong = true;
            return false;
        }
        body.append(data, len);
        return true;
    };
    httplib::Response res;
    httplib::Error err = httplib::Error::Success;
    bool ok = false;
    try {
        ok = cli.send(req, res, err);
    } catch (const std::exception& ex) {
        out.error = std::string("request failed: ") + ex.what();
    }
    {
        std::lock_guard lock(job.mutex);
        job.client = nullptr;
    }
    if (ok) {
        out.answered = true;
        out.status = res.status;
        for (const auto& [name, value] : res.headers) out.headers.emplace_back(name, value);
        out.body = body.empty() ? std::move(res.body) : std::move(body);
    } else if (out.error.empty()) {
        out.error = tooLong ? "the answer is longer than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes"
                            : ErrorText(err);
    }
    return out;
}

}  // namespace

struct HttpClient::Impl {
    // Shared with the workers.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    std::condition_variable handedBack;  // a worker has finished a job
    std::deque<std::shared_ptr<Job>> queue;
    std::vector<std::pair<std::shared_ptr<Job>, HttpResponse>> finished;
    bool stopping = false;
    int running = 0;  // workers that have not returned yet
    std::vector<std::thread> workers;

    // Main thread only.
    std::vector<std::shared_ptr<Job>> inFlight;
    // Given up on while a worker may still run their exchange; cut again until it ends.
    std::vector<std::shared_ptr<Job>> cutting;

    void Work() {
        while (true) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                if (stopping) {
                    --running;
                    exited.notify_all();
                    return;
                }
                job = std::move(queue.front());
                queue.pop_front();
            }
            HttpResponse r = Exchange(*job);
            job->finishedAt = Clock::now();
            {
                std::lock_guard lock(mutex);
                job->finished = true;
                finished.emplace_back(std::move(job), std::move(r));
            }
            handedBack.notify_all();
        }
    }

    void StartWorkers() {
        if (!workers.empty()) return;
        running = kWorkers;
        for (int i = 0; i < kWorkers; ++i) workers.emplace_back([this] { Work(); });
    }

    // The client ignores a stop that comes before its exchange has opened the connection, so
    // one stop can be lost; the caller repeats it until the worker is done with the job.
    static void Abandon(Job& job) {
        std::lock_guard lock(job.mutex);
        job.abandoned = true;
        if (job.client) job.client->stop();  // ends a blocked read or write on the worker
    }
    void CutAgain() {
        for (auto& job : cutting) Abandon(*job);
    }
    void Forget(const std::shared_ptr<Job>& job) { std::erase(cutting, job); }
    static void TimeOut(Job& job) {
        job.call->m_response = HttpResponse{};
        char text[48];
        std::snprintf(text, sizeof text, "timed out after %g s", static_cast<double>(job.request.timeoutSeconds));
        job.call->m_response.error = text;
        job.call->m_done = true;
    }
    // Until every call in flight has its answer or is past its time-out.
    void HoldUntilAnswered() {
        std::unique_lock lock(mutex);
        while (true) {
            const Clock::time_point now = Clock::now();
            std::optional<Clock::time_point> next;
            for (const auto& job : inFlight) {
                if (job->finished || job->call->m_done || job->deadline <= now) continue;
                if (!next || job->deadline < *next) next = job->deadline;
            }
            if (!next) return;
            handedBack.wait_until(lock, *next);
        }
    }
    // Until every worker has returned, repeating the stops that may have been lost.
    void StopWorkers() {
        std::unique_lock lock(mutex);
        stopping = true;
        wake.notify_all();
        while (running > 0) {
            lock.unlock();
            CutAgain();
            lock.lock();
            exited.wait_for(lock, std::chrono::milliseconds(10), [&] { return running == 0; });
        }
    }
};

void HttpClient::TrustAlso(std::string caFile) {
    std::lock_guard lock(g_trustMutex);
    g_extraTrust = std::move(caFile);
}

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) {
    FrameDriver::Get().AddHook(FramePhase::Input, [] { Get().Poll(); });
}

HttpClient::~HttpClient() {
    for (auto& job : m_impl->inFlight) m_impl->cutting.push_back(job);
    m_impl->StopWorkers();
    for (std::thread& t : m_impl->workers) t.join();
}

std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    std::optional<HttpUrl> url = HttpUrl::Parse(request.url);
    if (std::string why = Refusal(request, url); !why.empty()) {
        call->m_done = true;
        call->m_response.error = why;
        return call;
    }
    auto job = std::make_shared<Job>();
    job->url = *url;
    job->call = call;
    job->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(request.timeoutSeconds));
    job->request = std::move(request);
    if (job->request.caCertFile.empty()) {
        std::lock_guard lock(g_trustMutex);
        job->request.caCertFile = g_extraTrust;
    }
    m_impl->inFlight.push_back(job);
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->StartWorkers();
        m_impl->queue.push_back(std::move(job));
    }
    m_impl->wake.notify_one();
    return call;
}

void HttpClient::Poll() {
    // In lockstep the frame waits for the answers, so each exchange ends in the frame after it
    // was sent however fast the peer is.
    if (Time::lockstep()) m_impl->HoldUntilAnswered();
    std::vector<std::pair<std::shared_ptr<Job>, HttpResponse>> done;
    {
        std::lock_guard lock(m_impl->mutex);
        done.swap(m_impl->finished);
    }
    for (auto& [job, response] : done) {
        m_impl->Forget(job);
        if (job->call->m_done) continue;  // timed out earlier; the late answer is dropped
        // Judged by when the exchange ended, not by when this frame came round to it.
        if (job->finishedAt >= job->deadline) {
            Impl::TimeOut(*job);
            continue;
        }
        job->call->m_response = std::move(response);
        job->call->m_done = true;
    }
    Clock::time_point now = Clock::now();
    for (auto& job : m_impl->inFlight) {
        if (job->call->m_done || now < job->deadline) continue;
        Impl::Abandon(*job);
        m_impl->cutting.push_back(job);
        Impl::TimeOut(*job);
    }
    m_impl->CutAgain();
    std::erase_if(m_impl->inFlight, [](const std::shared_ptr<Job>& j) { return j->call->m_done; });
}

size_t HttpClient::InFlight() const { return m_impl->inFlight.size(); }

}  // namespace engine
