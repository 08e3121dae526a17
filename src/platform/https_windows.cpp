// WinHTTP behind the small HTTPS interface. One session per client: WinHTTP keeps the session's
// connections open between requests, and a session may serve several threads at once.
#include "platform/https.h"

#include <windows.h>
#include <winhttp.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/spawn_windows.h"

namespace platform {

namespace {

// An answer larger than this is not a League Client answer; stop reading rather than grow forever.
constexpr size_t kMaxBody = 64u << 20;

using Clock = std::chrono::steady_clock;

std::string failure(const char* what, DWORD code = GetLastError()) {
    std::string msg = what;
    switch (code) {
        case ERROR_WINHTTP_TIMEOUT: return msg + ": time-out";
        case ERROR_WINHTTP_CANNOT_CONNECT: return msg + ": connection refused";
        case ERROR_WINHTTP_CONNECTION_ERROR: return msg + ": connection reset";
        case ERROR_WINHTTP_SECURE_FAILURE: return msg + ": TLS failure";
        case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: return msg + ": invalid answer";
        case ERROR_WINHTTP_NAME_NOT_RESOLVED: return msg + ": host not found";
        default: break;
    }
    char* text = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
                                 FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<char*>(&text), 0,
                             nullptr);
    if (n && text) {
        std::string t(text, n);
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
        msg += ": " + t;
    } else {
        msg += ": WinHTTP error " + std::to_string(code);
    }
    LocalFree(text);
    return msg;
}

std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                     static_cast<unsigned char>(in[i + 2]);
        out += abc[v >> 18];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += abc[v & 63];
    }
    if (size_t rest = in.size() - i; rest) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        out += abc[v >> 18];
        out += abc[(v >> 12) & 63];
        out += rest == 2 ? abc[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// One request's state, shared between the caller and WinHTTP's completion callback. The callback
// owns one reference, dropped when WinHTTP reports the request handle closed; so a caller that gave
// up at the deadline can return while WinHTTP still finishes with the buffer.
struct Exchange {
    std::mutex mu;
    std::condition_variable cv;
    bool done = false;     // the step in progress completed or failed
    DWORD error = 0;       // its failure, or 0
    DWORD bytes = 0;       // bytes read by a read step
    bool closed = false;   // WinHTTP let go of the request
    char buf[16384];

    void finish(DWORD err, DWORD n) {
        std::lock_guard<std::mutex> lock(mu);
        done = true;
        error = err;
        bytes = n;
        cv.notify_all();
    }
};

void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD length) {
    if (!context) return;
    auto* owner = reinterpret_cast<std::shared_ptr<Exchange>*>(context);
    Exchange& x = **owner;
    switch (status) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: x.finish(0, 0); break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: x.finish(0, length); break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            x.finish(static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError, 0);
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: {
            {
                std::lock_guard<std::mutex> lock(x.mu);
                x.closed = true;
                x.cv.notify_all();
            }
            delete owner;
            break;
        }
        default: break;
    }
}

// The time left before `deadline` as a WinHTTP time-out; at least 1 ms, since 0 means none.
int remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 1 ? 1 : static_cast<int>(left);
}

}  // namespace

struct HttpsClient::Pool {
    HINTERNET session = nullptr;
};

HttpsClient::HttpsClient(std::chrono::milliseconds timeout) : pool_(new Pool), timeout_(timeout) {
    // No proxy, whatever the system settings say: the token goes to the League Client only.
    // Asynchronous mode, so that the caller, not WinHTTP's per-step time-outs, keeps the deadline.
    pool_->session = WinHttpOpen(L"lol-qorv", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
}

HttpsClient::~HttpsClient() {
    if (pool_->session) WinHttpCloseHandle(pool_->session);
}

HttpsAnswer HttpsClient::get(const std::string& url, const std::string& user, const std::string& password,
                             const std::string& accept) {
    HttpsAnswer ans;
    const Clock::time_point deadline = Clock::now() + timeout_;
    if (!pool_->session) {
        ans.error = failure("WinHTTP session");
        return ans;
    }

    std::wstring wurl = win::widen(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = DWORD(-1);
    if (!WinHttpCrackUrl(wurl.c_str(), 0, 0, &parts)) {
        ans.error = "invalid address";
        return ans;
    }
    if (parts.nScheme != INTERNET_SCHEME_HTTPS) {
        ans.error = "invalid address: not https";
        return ans;
    }
    std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring target = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                          std::wstring(parts.lpszExtraInfo ? parts.lpszExtraInfo : L"", parts.dwExtraInfoLength);
    if (target.empty()) target = L"/";
    const bool loopback = host == L"127.0.0.1";

    HINTERNET conn = WinHttpConnect(pool_->session, host.c_str(), parts.nPort, 0);
    if (!conn) {
        ans.error = failure("connect");
        return ans;
    }
    HINTERNET req = WinHttpOpenRequest(conn, L"GET", target.c_str(), nullptr, WINHTTP_NO_REFERER,
                                       WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE);
    if (!req) {
        ans.error = failure("request");
        WinHttpCloseHandle(conn);
        return ans;
    }
    auto x = std::make_shared<Exchange>();
    auto* owner = new std::shared_ptr<Exchange>(x);  // the callback's reference
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(owner);
    WinHttpSetOption(req, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
    if (WinHttpSetStatusCallback(req, onStatus,
                                 WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES,
                                 0) == WINHTTP_INVALID_STATUS_CALLBACK) {
        ans.error = failure("request");
        delete owner;
        DWORD_PTR none = 0;
        WinHttpSetOption(req, WINHTTP_OPTION_CONTEXT_VALUE, &none, sizeof none);
        WinHttpCloseHandle(req);
        WinHttpCloseHandle(conn);
        return ans;
    }

    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(req, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
    DWORD noCookies = WINHTTP_DISABLE_COOKIES;
    WinHttpSetOption(req, WINHTTP_OPTION_DISABLE_FEATURE, &noCookies, sizeof noCookies);
    if (loopback) {
        // The League Client serves a certificate of its own making; nothing else gets this leniency.
        DWORD lenient = SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID |
                        SECURITY_FLAG_IGNORE_CERT_CN_INVALID | SECURITY_FLAG_IGNORE_CERT_WRONG_USAGE;
        WinHttpSetOption(req, WINHTTP_OPTION_SECURITY_FLAGS, &lenient, sizeof lenient);
    }
    const int whole = remaining(deadline);
    WinHttpSetTimeouts(req, whole, whole, whole, whole);
    std::wstring headers = win::widen("Accept: " + accept + "\r\nAuthorization: Basic " +
                                      base64(user + ":" + password) + "\r\n");

    // Starts one step; waits for its completion until the deadline. The empty text means it completed.
    auto step = [&](const char* what, auto&& start) -> std::string {
        {
            std::lock_guard<std::mutex> lock(x->mu);
            x->done = false;
            x->error = 0;
            x->bytes = 0;
        }
        if (!start()) return failure(what);
        std::unique_lock<std::mutex> lock(x->mu);
        if (!x->cv.wait_until(lock, deadline, [&] { return x->done; })) return std::string(what) + ": time-out";
        return x->error ? failure(what, x->error) : std::string();
    };

    std::string err = step("send", [&] {
        return WinHttpSendRequest(req, headers.c_str(), DWORD(headers.size()), WINHTTP_NO_REQUEST_DATA, 0, 0,
                                  context);
    });
    if (err.empty()) err = step("receive", [&] { return WinHttpReceiveResponse(req, nullptr); });
    if (err.empty()) {
        DWORD status = 0, size = sizeof status;
        WinHttpQueryHeaders(req, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
        ans.status = static_cast<int>(status);
        for (;;) {
            err = step("read", [&] { return WinHttpReadData(req, x->buf, sizeof x->buf, nullptr); });
            if (!err.empty()) break;
            DWORD got = x->bytes;
            if (got == 0) break;
            if (ans.body.size() + got > kMaxBody) {
                err = "answer larger than the limit";
                break;
            }
            ans.body.append(x->buf, got);
        }
    }
    ans.error = err;
    if (ans.status == 0) ans.body.clear();

    // Closing cancels whatever step still runs. WinHTTP reports the handle closed from another
    // thread; waiting a little for it keeps the callbacks of one request from outliving the client.
    WinHttpCloseHandle(req);
    WinHttpCloseHandle(conn);
    std::unique_lock<std::mutex> lock(x->mu);
    x->cv.wait_for(lock, std::chrono::milliseconds(500), [&] { return x->closed; });
    return ans;
}

}  // namespace platform
