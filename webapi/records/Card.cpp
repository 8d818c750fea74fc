#include "webapi/records/Card.h"

#include "platform/core/Format.h"

namespace tindrel {

std::string Card::ToString() const {
    return core::Format("{0}: {1}, {2}: {3}, {4}: {5}", {"cardId", cardId, "experience", experience, "level", level});
}

}  // namespace tindrel
