#include "shop/shop_handlers.h"

#include "shop/shops/goods_handlers.h"

void AddShopHandlers() { AddGoodsHandlers(); }
