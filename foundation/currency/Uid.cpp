#include "foundation/currency/Uid.h"

namespace tindrel {

bool Uid::Equals(const std::any& obj) const {
    const auto* other = std::any_cast<Uid>(&obj);
    return other != nullptr && other->_value == _value;
}

std::string Uid::ToString() const { return "Uid #" + std::to_string(_value); }

}  // namespace tindrel
