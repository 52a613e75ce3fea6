// The packs that activities sell for money. The payment takes their orders and credits their diamonds; it reports
// Deed::Recharge with the pack's number, and the activity that sold the pack adds the rest.
#pragma once

namespace standin {

struct EventPack {
  int number;
  const char* code;
  double price;
  int diamonds;
};

inline constexpr EventPack kEventPacks[] = {
    {1, "pack_small", 0.99, 60}, {2, "pack_medium", 4.99, 300}, {3, "pack_large", 30, 1800}};

}  // namespace standin
