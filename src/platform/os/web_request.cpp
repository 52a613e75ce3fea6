/*
 * Runs downloads side by side on one shared curl multi handle. The constructor sets up a transfer
 * and adds it, Append gathers its bytes in the request's body, and PollAll records the outcome
 * once curl reports the end. A transfer moves along only during PollAll, so without polling no
 * request ever becomes done.
 */
#include "platform/os/web_request.h"

#include <curl/curl.h>

namespace {

constexpr size_t kMaxBody = 512 << 20;
constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// Made by the first request, so a run without downloads never starts the library.
CURLM* g_transfers = nullptr;
int g_requests = 0;

// A return below `count` makes curl give up the transfer with a write error, which PollAll turns
// into the error text. The body keeps what came before the refused piece.
size_t Append(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

WebRequest::WebRequest(const std::string& url) : m_handle(curl_easy_init()) {
  if (!g_transfers) g_transfers = curl_multi_init();
  ++g_requests;
  curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(m_handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // A pair: a transfer that stays under one byte a second for 30 seconds fails, while a slow but
  // steady one may take as long as it needs.
  curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_body);
  curl_easy_setopt(m_handle, CURLOPT_PRIVATE, this);
  curl_multi_add_handle(g_transfers, m_handle);
}

WebRequest::~WebRequest() {
  // The handle has to leave the shared set before it is freed, and the set itself goes with the
  // last request.
  curl_multi_remove_handle(g_transfers, m_handle);
  curl_easy_cleanup(m_handle);
  if (--g_requests == 0) curl_multi_cleanup(std::exchange(g_transfers, nullptr));
}

float WebRequest::Progress() const {
  if (m_done) return 1;
  curl_off_t total = 0;
  curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  return total > 0 ? static_cast<float>(m_body.size()) / static_cast<float>(total) : 0;
}

int WebRequest::PollAll() {
  if (!g_transfers) return 0;
  int running = 0, queued = 0;
  curl_multi_perform(g_transfers, &running);
  while (const CURLMsg* message = curl_multi_info_read(g_transfers, &queued)) {
    WebRequest* request = nullptr;
    long code = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &code);
    request->m_code = static_cast<int>(code);
    request->m_done = true;
    if (message->data.result != CURLE_OK) request->m_error = curl_easy_strerror(message->data.result);
  }
  return running;
}
