// A GET request that the frame loop moves along. Only http and https are accepted; destroying it cancels it.
#pragma once

#include <string>

class WebRequest {
 public:
  explicit WebRequest(const std::string& url);
  WebRequest(const WebRequest&) = delete;
  ~WebRequest();

  bool IsDone() const { return m_done; }
  // From 0 to 1; stays 0 while the size is unknown.
  float Progress() const;
  // Empty when the transfer worked, whatever the response code.
  const std::string& Error() const { return m_error; }
  int ResponseCode() const { return m_code; }
  const std::string& Body() const { return m_body; }

  // For the engine. Returns how many requests are still under way.
  static int PollAll();

 private:
  void* m_handle;
  std::string m_body;
  std::string m_error;
  int m_code = 0;
  bool m_done = false;
};
