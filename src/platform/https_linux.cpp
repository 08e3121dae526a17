// libcurl behind the small HTTPS interface: a pool of easy handles, each keeping its connections.
#include "platform/https.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

namespace platform {

namespace {

// An answer larger than this is not a League Client answer; stop reading rather than grow forever.
constexpr size_t kMaxBody = 64u << 20;

std::once_flag curlInit;

size_t collect(char* data, size_t size, size_t n, void* userp) {
    auto* body = static_cast<std::string*>(userp);
    if (body->size() + size * n > kMaxBody) return 0;  // makes curl fail with a write error
    body->append(data, size * n);
    return size * n;
}

// Parses `url` and tells whether it is https to 127.0.0.1; the empty error means it parsed.
std::string checkUrl(const std::string& url, bool& loopback) {
    loopback = false;
    CURLU* u = curl_url();
    if (!u) return "out of memory";
    std::string err;
    if (CURLUcode rc = curl_url_set(u, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        err = std::string("invalid address: ") + curl_url_strerror(rc);
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        if (!scheme || std::string(scheme) != "https") err = "invalid address: not https";
        loopback = host && std::string(host) == "127.0.0.1";
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return err;
}

}  // namespace

struct HttpsClient::Pool {
    std::mutex mu;
    std::vector<CURL*> idle;

    CURL* take() {
        {
            std::lock_guard<std::mutex> lock(mu);
            if (!idle.empty()) {
                CURL* h = idle.back();
                idle.pop_back();
                return h;
            }
        }
        return curl_easy_init();
    }
    void give(CURL* h) {
        std::lock_guard<std::mutex> lock(mu);
        idle.push_back(h);
    }
    ~Pool() {
        for (CURL* h : idle) curl_easy_cleanup(h);
    }
};

HttpsClient::HttpsClient(std::chrono::milliseconds timeout) : pool_(new Pool), timeout_(timeout) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpsClient::~HttpsClient() = default;

HttpsAnswer HttpsClient::get(const std::string& url, const std::string& user,
                             const std::string& password, const std::string& accept) {
    HttpsAnswer ans;
    bool loopback = false;
    if (ans.error = checkUrl(url, loopback); !ans.error.empty()) return ans;

    CURL* h = pool_->take();
    if (!h) {
        ans.error = "out of memory";
        return ans;
    }
    curl_easy_reset(h);  // keeps the handle's open connections
    char errbuf[CURL_ERROR_SIZE] = {0};
    std::string acceptHeader = "Accept: " + accept;
    curl_slist* headers = curl_slist_append(nullptr, acceptHeader.c_str());

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(h, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_PROXY, "");  // an https_proxy in the environment must not see the token
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe in threads
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, loopback ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, loopback ? 0L : 2L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &ans.body);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode rc = curl_easy_perform(h);
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    ans.status = static_cast<int>(code);
    if (rc != CURLE_OK) {
        ans.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        if (rc == CURLE_WRITE_ERROR) ans.error = "answer larger than the limit";
        if (ans.status == 0) ans.body.clear();
    }
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    pool_->give(h);
    return ans;
}

}  // namespace platform
