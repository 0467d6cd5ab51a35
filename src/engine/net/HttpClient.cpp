/*
 * Carries GET requests from the main thread to a worker thread and their results back. Get puts a
 * request into `incoming`; the worker's Run starts it, drives the curl transfers and puts each
 * result into `finished`, from which Poll takes them to run the callbacks. Both queues are guarded
 * by the worker's mutex, while the pending count belongs to the main thread alone.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/FileUrlRead.h"

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <strings.h>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Request {
    std::string url;
    std::chrono::milliseconds timeout{};
    std::size_t maxBytes = 0;
    HttpClient::Done done;
};

struct Finished {
    HttpResult result;
    HttpClient::Done done;
};

// Curl holds raw pointers to this object and its error buffer while the transfer runs, so it lives
// on the heap and must not move or go before its easy handle is cleaned up.
struct Transfer {
    Request request;
    std::string body;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
};

std::string TooLong(std::size_t maxBytes) { return "the body is larger than " + std::to_string(maxBytes) + " bytes"; }

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* to) {
    auto* transfer = static_cast<Transfer*>(to);
    // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10 and
    // 8 bytes held, a chunk of 2 is taken and one of 3 ends the transfer.
    if (size * count > transfer->request.maxBytes - transfer->body.size()) {
        // An endless body ends here: a short count makes curl stop the transfer.
        transfer->tooLong = true;
        return 0;
    }
    transfer->body.append(data, size * count);
    return size * count;
}

bool IsFileUrl(const std::string& url) { return url.size() >= 7 && strncasecmp(url.c_str(), "file://", 7) == 0; }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The mutex guards `incoming`, `finished` and `stop`. The multi handle is worked by the worker
// thread; others only call curl_multi_wakeup on it, which libcurl allows from any thread.
struct HttpClient::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Request> incoming;
    std::vector<Finished> finished;
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        InitCurlOnce();
        multi = curl_multi_init();
        // Started last, because Run uses the multi handle at once.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        // The worker may be asleep in either of two places: on the condition variable when idle,
        // or in curl_multi_poll with transfers running. Both are woken, here and in Add.
        wake.notify_one();
        curl_multi_wakeup(multi);
        // The worker must have let go of its easy handles before the multi handle is cleaned up.
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Add(Request request) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(request));
        }
        wake.notify_one();
        curl_multi_wakeup(multi);
    }

    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        for (;;) {
            std::vector<Request> fresh;
            {
                std::unique_lock lock(mutex);
                // Nothing in flight: sleep until there is work.
                wake.wait(lock, [&] { return stop || !incoming.empty() || !running.empty(); });
                if (stop) break;
                // Taking the whole queue keeps the lock short: requests start, and files are read,
                // without holding up Get.
                fresh.swap(incoming);
            }
            for (Request& request : fresh) Start(std::move(request), running);

            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Looked up before Finish, which removes the handle and with it the message. The
                // entry goes only afterwards, as Finish still works on its Transfer.
                auto it = running.find(msg->easy_handle);
                Finish(msg->easy_handle, msg->data.result, *it->second);
                running.erase(it);
            }
            // Returns early on network activity or a wakeup, so a new request does not wait out
            // the full second.
            if (!running.empty()) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Reached only on stop. The callbacks of these transfers are not called; the handles go
        // first, then the transfers they point to as the map ends.
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    void Start(Request request, std::map<CURL*, std::unique_ptr<Transfer>>& running) {
        if (IsFileUrl(request.url)) {
            // A regular file only, read here: curl would open a pipe or a device too and read it for ever.
            HttpResult result = ReadFileUrl(request.url, request.maxBytes);
            std::lock_guard lock(mutex);
            finished.push_back({std::move(result), std::move(request.done)});
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A body announced longer than the limit is refused before it comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->request.maxBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM on a worker thread
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(transfer));
    }

    void Finish(CURL* easy, CURLcode code, Transfer& transfer) {
        HttpResult result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        // A body cut off by AppendBody reaches here as a plain write error, so the flag tells the
        // real reason; the curl code covers a length announced in advance.
        if (transfer.tooLong || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = TooLong(transfer.request.maxBytes);
            transfer.body.clear();
        } else if (code != CURLE_OK) {
            // Curl's own buffer has the more exact text but may stay empty, hence the general text
            // for the code.
            result.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
        } else if (result.status < 200 || result.status >= 300) {
            // Redirects end here as well, since curl follows them only when told to: a 301 fails
            // as "HTTP 301".
            result.error = "HTTP " + std::to_string(result.status);
        } else {
            result.ok = true;
        }
        // A failed request still hands over what arrived, such as the page of a 404; only an
        // overlong body was cleared.
        result.body = std::move(transfer.body);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        std::lock_guard lock(mutex);
        finished.push_back({std::move(result), std::move(transfer.request.done)});
    }
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done) {
    ++pending_;
    worker_->Add(Request{std::move(url), timeout, maxBytes, std::move(done)});
}

void HttpClient::Poll() {
    std::vector<Finished> batch;
    {
        std::lock_guard lock(worker_->mutex);
        // Swapped out so that callbacks run without the lock; one that calls Get would otherwise
        // block on the mutex its own thread holds.
        batch.swap(worker_->finished);
    }
    for (Finished& f : batch) {
        // Counted down first, so a callback that asks Pending no longer finds its own request in
        // it.
        --pending_;
        if (f.done) f.done(f.result);
    }
}

}  // namespace engine
