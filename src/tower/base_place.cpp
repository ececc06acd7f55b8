#include "tower/base_place.h"

#include "tower/place_manager.h"

namespace bs {

void BasePlace::OpenPlace() {
    ++openCount_;
    Manager().ShowPlace(*this);
}

}  // namespace bs
