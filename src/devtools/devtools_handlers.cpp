#include "devtools/devtools_handlers.h"

#include "core/object_pool.h"
#include "net/handlers.h"

namespace {

// What a command changed arrives as pushes; the answer itself is ignored, whatever its code.
struct GM {
  static void Execute(const JsonData&) {}
};

}  // namespace

void TestMsg::Execute(const JsonData& msg) {
  m_list.clear();
  for (const JsonData& element : msg["t1"]) {
    const auto record = NewRecord<test1>();
    *record = {element["tid"].Int(), element["name"].String()};
    m_list.push_back(record);
  }
  m_dic.clear();
  for (const auto& [name, member] : msg["t2"].Members()) {
    const auto record = NewRecord<test2>();
    *record = {member["gid"].Long(), static_cast<int16_t>(member["count"].Int())};
    m_dic[record->m_gid] = record;
  }
}

void AddDevtoolsHandlers() {
  AddHandler(GAME_MSG_ID_GM, GM::Execute);
  AddHandler(GAME_MSG_ID_TEST, TestMsg::Execute);
}
