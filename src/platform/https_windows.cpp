// WinHTTP behind the small HTTPS interface. One session per client: WinHTTP keeps the session's
// connections open between requests, and a session may serve several threads at once.
#include "platform/https.h"

#include <windows.h>
#include <winhttp.h>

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

struct Handle {
    HINTERNET h = nullptr;
    ~Handle() {
        if (h) WinHttpCloseHandle(h);
    }
};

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
    pool_->session = WinHttpOpen(L"lol-qorv", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, 0);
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

    Handle conn{WinHttpConnect(pool_->session, host.c_str(), parts.nPort, 0)};
    if (!conn.h) {
        ans.error = failure("connect");
        return ans;
    }
    Handle req{WinHttpOpenRequest(conn.h, L"GET", target.c_str(), nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE)};
    if (!req.h) {
        ans.error = failure("request");
        return ans;
    }
    DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    WinHttpSetOption(req.h, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);
    DWORD noCookies = WINHTTP_DISABLE_COOKIES;
    WinHttpSetOption(req.h, WINHTTP_OPTION_DISABLE_FEATURE, &noCookies, sizeof noCookies);
    if (loopback) {
        // The League Client serves a certificate of its own making; nothing else gets this leniency.
        DWORD lenient = SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID |
                        SECURITY_FLAG_IGNORE_CERT_CN_INVALID | SECURITY_FLAG_IGNORE_CERT_WRONG_USAGE;
        WinHttpSetOption(req.h, WINHTTP_OPTION_SECURITY_FLAGS, &lenient, sizeof lenient);
    }
    std::wstring headers = win::widen("Accept: " + accept + "\r\nAuthorization: Basic " +
                                      base64(user + ":" + password) + "\r\n");

    // WinHTTP's time-outs are per step; each step gets what is left of the whole request's time.
    int left = remaining(deadline);
    WinHttpSetTimeouts(req.h, left, left, left, left);
    if (!WinHttpSendRequest(req.h, headers.c_str(), DWORD(headers.size()), WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
        ans.error = failure("send");
        return ans;
    }
    left = remaining(deadline);
    WinHttpSetTimeouts(req.h, left, left, left, left);
    if (!WinHttpReceiveResponse(req.h, nullptr)) {
        ans.error = failure("receive");
        return ans;
    }
    DWORD status = 0, size = sizeof status;
    WinHttpQueryHeaders(req.h, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &status, &size, WINHTTP_NO_HEADER_INDEX);
    ans.status = static_cast<int>(status);

    char buf[16384];
    for (;;) {
        if (Clock::now() >= deadline) {
            ans.error = "read: time-out";
            break;
        }
        left = remaining(deadline);
        WinHttpSetTimeouts(req.h, left, left, left, left);
        DWORD got = 0;
        if (!WinHttpReadData(req.h, buf, sizeof buf, &got)) {
            ans.error = failure("read");
            break;
        }
        if (got == 0) break;
        if (ans.body.size() + got > kMaxBody) {
            ans.error = "answer larger than the limit";
            break;
        }
        ans.body.append(buf, got);
    }
    return ans;
}

}  // namespace platform
