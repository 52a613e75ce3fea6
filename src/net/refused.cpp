#include "net/handlers.h"
#include "ui/floating_tips.h"

bool Refused(const JsonData& reply) {
  const int code = reply["code"].Int();
  if (code != 0) TopTips::ShowTopTips(code);
  return code != 0;
}
