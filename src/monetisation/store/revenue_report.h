// Tells attribution and the second analytics service of a completed purchase.
#pragma once

#include "monetisation/catalogue/shop_item.h"

namespace pinloop {

// Whole cents; a fraction of a cent is dropped.
int CentsOf(double dollars);

void ReportRevenue(const ShopItem& item, const std::string& transactionId);

}  // namespace pinloop
