// libcurl behind the small HTTPS interface: a pool of easy handles, each keeping its connections.
// libcurl and the three dozen libraries it pulls in are loaded on the first request, not at start:
// most runs never meet a League Client, and loading them up front doubled start time and memory.
#include "platform/https.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// An answer larger than this is not a League Client answer; stop reading rather than grow forever.
constexpr size_t kMaxBody = 64u << 20;

// The libcurl functions used here, resolved from the library once it is loaded.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_reset) easy_reset;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_strerror) url_strerror;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
};

std::once_flag curlLoad;
Curl curlFns;
std::string curlError;  // why loading failed; empty once it succeeded

void loadCurl() {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);  // kept for the process's life
    if (!lib) {
        const char* why = dlerror();
        curlError = std::string("libcurl not available: ") + (why ? why : "unknown error");
        return;
    }
    bool missing = false;
    auto resolve = [&](auto& fn, const char* name) {
        void* sym = dlsym(lib, name);
        if (!sym && !missing) {
            missing = true;
            curlError = std::string("libcurl not available: no ") + name + " in libcurl.so.4";
        }
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(sym);
    };
    resolve(curlFns.global_init, "curl_global_init");
    resolve(curlFns.easy_init, "curl_easy_init");
    resolve(curlFns.easy_cleanup, "curl_easy_cleanup");
    resolve(curlFns.easy_reset, "curl_easy_reset");
    resolve(curlFns.easy_setopt, "curl_easy_setopt");
    resolve(curlFns.easy_perform, "curl_easy_perform");
    resolve(curlFns.easy_getinfo, "curl_easy_getinfo");
    resolve(curlFns.easy_strerror, "curl_easy_strerror");
    resolve(curlFns.slist_append, "curl_slist_append");
    resolve(curlFns.slist_free_all, "curl_slist_free_all");
    resolve(curlFns.url, "curl_url");
    resolve(curlFns.url_set, "curl_url_set");
    resolve(curlFns.url_get, "curl_url_get");
    resolve(curlFns.url_strerror, "curl_url_strerror");
    resolve(curlFns.url_cleanup, "curl_url_cleanup");
    resolve(curlFns.free, "curl_free");
    if (missing) return;
    if (CURLcode rc = curlFns.global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK)
        curlError = std::string("libcurl not available: ") + curlFns.easy_strerror(rc);
}

// The loaded library, or null with `err` saying why it could not be loaded. Thread-safe.
const Curl* curl(std::string& err) {
    std::call_once(curlLoad, loadCurl);
    if (!curlError.empty()) {
        err = curlError;
        return nullptr;
    }
    return &curlFns;
}

size_t collect(char* data, size_t size, size_t n, void* userp) {
    auto* body = static_cast<std::string*>(userp);
    if (body->size() + size * n > kMaxBody) return 0;  // makes curl fail with a write error
    body->append(data, size * n);
    return size * n;
}

// Parses `url` and tells whether it is https to 127.0.0.1; the empty error means it parsed.
std::string checkUrl(const Curl& c, const std::string& url, bool& loopback) {
    loopback = false;
    CURLU* u = c.url();
    if (!u) return "out of memory";
    std::string err;
    if (CURLUcode rc = c.url_set(u, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        err = std::string("invalid address: ") + c.url_strerror(rc);
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        c.url_get(u, CURLUPART_SCHEME, &scheme, 0);
        c.url_get(u, CURLUPART_HOST, &host, 0);
        if (!scheme || std::string(scheme) != "https") err = "invalid address: not https";
        loopback = host && std::string(host) == "127.0.0.1";
        c.free(scheme);
        c.free(host);
    }
    c.url_cleanup(u);
    return err;
}

}  // namespace

// Handles exist only once libcurl is loaded, so the pool never touches an absent library.
struct HttpsClient::Pool {
    std::mutex mu;
    std::vector<CURL*> idle;

    CURL* take(const Curl& c) {
        {
            std::lock_guard<std::mutex> lock(mu);
            if (!idle.empty()) {
                CURL* h = idle.back();
                idle.pop_back();
                return h;
            }
        }
        return c.easy_init();
    }
    void give(CURL* h) {
        std::lock_guard<std::mutex> lock(mu);
        idle.push_back(h);
    }
    ~Pool() {
        for (CURL* h : idle) curlFns.easy_cleanup(h);
    }
};

HttpsClient::HttpsClient(std::chrono::milliseconds timeout) : pool_(new Pool), timeout_(timeout) {}

HttpsClient::~HttpsClient() = default;

HttpsAnswer HttpsClient::get(const std::string& url, const std::string& user,
                             const std::string& password, const std::string& accept) {
    HttpsAnswer ans;
    const Curl* c = curl(ans.error);
    if (!c) return ans;
    bool loopback = false;
    if (ans.error = checkUrl(*c, url, loopback); !ans.error.empty()) return ans;

    CURL* h = pool_->take(*c);
    if (!h) {
        ans.error = "out of memory";
        return ans;
    }
    c->easy_reset(h);  // keeps the handle's open connections
    char errbuf[CURL_ERROR_SIZE] = {0};
    std::string acceptHeader = "Accept: " + accept;
    curl_slist* headers = c->slist_append(nullptr, acceptHeader.c_str());

    // Through a pointer the variadic setopt gets no type checks: each argument must already have the
    // type libcurl reads for its option (long for numbers, plain pointers for the rest).
    auto set = c->easy_setopt;
    set(h, CURLOPT_URL, url.c_str());
    set(h, CURLOPT_PROTOCOLS_STR, "https");
    set(h, CURLOPT_HTTPGET, 1L);
    set(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    set(h, CURLOPT_USERNAME, user.c_str());
    set(h, CURLOPT_PASSWORD, password.c_str());
    set(h, CURLOPT_HTTPHEADER, headers);
    set(h, CURLOPT_PROXY, "");  // an https_proxy in the environment must not see the token
    set(h, CURLOPT_FOLLOWLOCATION, 0L);
    set(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    set(h, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe in threads
    set(h, CURLOPT_SSL_VERIFYPEER, loopback ? 0L : 1L);
    set(h, CURLOPT_SSL_VERIFYHOST, loopback ? 0L : 2L);
    set(h, CURLOPT_WRITEFUNCTION, &collect);
    set(h, CURLOPT_WRITEDATA, &ans.body);
    set(h, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode rc = c->easy_perform(h);
    long code = 0;
    c->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    ans.status = static_cast<int>(code);
    if (rc != CURLE_OK) {
        ans.error = errbuf[0] ? errbuf : c->easy_strerror(rc);
        if (rc == CURLE_WRITE_ERROR) ans.error = "answer larger than the limit";
        if (ans.status == 0) ans.body.clear();
    }
    set(h, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    set(h, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    c->slist_free_all(headers);
    pool_->give(h);
    return ans;
}

}  // namespace platform
