/*
 * Downloads one address into a string with a single blocking libcurl transfer. The options pass
 * through a checked setter, so a refused option throws just as a failed transfer does, and the
 * handle is freed either way. The body grows in a callback that libcurl runs while the transfer is
 * under way.
 */
#include "Fetch.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t LongestBody = std::size_t{1024} * 1024;
constexpr long MostRedirects = 5;

/// Counts what really arrives, since a server's word for the length may be missing or false.
std::size_t collect(const char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
    // check() words as a page too long. A body of exactly 1,048,576 bytes still passes.
    if (body.size() + count > LongestBody) return 0;
    body.append(bytes, count);
    return count;
}

void check(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("the page is too long");
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

} // namespace

std::string fetch(const std::string& address) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { check(curl_easy_setopt(transfer.get(), option, value)); };
    std::string body;
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_TIMEOUT, FetchSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_WRITEFUNCTION, collect);
    set(CURLOPT_WRITEDATA, &body);
    check(curl_easy_perform(transfer.get()));
    return body;
}

} // namespace engine
