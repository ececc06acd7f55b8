#pragma once
// The item rules and the shop. What is saved of it is the advert discount.

#include "run/singleton.h"

namespace bs {

class ItemManager : public Singleton<ItemManager> {
  public:
    void ResetDiscount() { isDiscount = false; }

    int maxQuantityOfNormalItems = 30;
    int maxQuantityOfEquipItems = 30;
    int discountRate = 3;
    bool isDiscount = false;
};

}  // namespace bs
