/*
 * Puts the scene runtime back in order after each test, through a listener that registers itself
 * at program start.
 */
#include "support/clean_runtime.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/platform.h"
#include "resources/table_wrapper.h"

void CleanRuntime::Reset() {
  Scenes::DestroyAll();
  Clock::SetScale(1);
  Engine::Step();
  ForgetAllTables();
}

namespace {

class AfterEveryTest final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { CleanRuntime::Reset(); }
};

const bool g_listening = [] {
  // The listeners' list takes ownership, so nothing here deletes the object.
  testing::UnitTest::GetInstance()->listeners().Append(new AfterEveryTest);
  return true;
}();

}  // namespace
