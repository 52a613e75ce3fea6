// The messages of the shops and the market. The client holds one goods list: that of the shop asked for last.
#pragma once

// The refresh codes of the shop form and the market form.
enum class RefreshMarketplace { RefreshUI, RefreshTime, BuyRefresh };

void AddGoodsHandlers();
