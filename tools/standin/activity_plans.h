// The activities that the stand-in runs: one of every kind, each in both lists.
#pragma once

#include <string>
#include <vector>

namespace standin {

// An activity's "showType".
enum class ActivityKind { Tasks, Packs, Shop, HeroCall, Exchange = 5, Equipment, VipSale, Fusion, StockShop };

struct ItemAmount {
  int item = 0;
  int count = 0;
};

// Heroes that an exchange takes: of one table id, or else of the star and, unless it is 0, the camp.
struct HeroCost {
  int count = 0;
  int tabId = 0;
  int star = 0;
  int camp = 0;
};

// One task or offer. Its id is its place in the activity, from 1.
struct TaskPlan {
  std::string title;
  std::vector<ItemAmount> awards;
  int goal = 0;  // how often it can be bought (0: at will), or what must be reached
  std::vector<ItemAmount> costs;
  std::vector<HeroCost> heroes;
  int vip = 0;
  int subject = 0;  // the hero to call, or the star to fuse
  std::vector<int> equipment;
  std::vector<std::vector<int>> newEquipment;  // one list of four, or one for each career
};

struct ActivityPlan {
  ActivityKind kind;
  const char* names[2];  // in the wonderful and in the limited list
  const char* icon;
  const char* banner;
  const char* description;
  std::vector<TaskPlan> tasks;
};

inline constexpr int kFestivalLantern = 22;

const std::vector<ActivityPlan>& ActivityPlans();

}  // namespace standin
