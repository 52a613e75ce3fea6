/*
 * Adds the message handlers of each shop area through that area's own function; a new area needs
 * its call here.
 */
#include "shop/shop_handlers.h"

#include "shop/activities/activity_handlers.h"
#include "shop/daily/daily_handlers.h"
#include "shop/pub/pub_handlers.h"
#include "shop/shops/goods_handlers.h"
#include "shop/tasks/task_lists.h"
#include "shop/wheel/wheel_handlers.h"

void AddShopHandlers() {
  AddGoodsHandlers();
  AddActivityHandlers();
  AddTaskHandlers();
  AddWheelHandlers();
  AddPubHandlers();
  AddDailyHandlers();
}
