// The message handlers of the developer tools.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/json_data.h"

// The server's test message: it fills two collections that the game does not read.
struct TestMsg {
  struct test1 {
    int m_tid = 0;
    std::string m_name;
  };
  struct test2 {
    int64_t m_gid = 0;
    int16_t m_count = 0;
    int16_t m_type = 0;
  };
  static inline std::vector<std::shared_ptr<test1>> m_list;
  static inline std::map<int64_t, std::shared_ptr<test2>> m_dic;

  static void Execute(const JsonData& msg);
};

void AddDevtoolsHandlers();
