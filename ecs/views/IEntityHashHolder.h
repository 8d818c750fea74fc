#pragma once

namespace tindrel {

// Something in a scene that reports a hash of the object it stands for.
class IEntityHashHolder {
public:
    virtual ~IEntityHashHolder() = default;
    virtual int Hash() const = 0;
};

}  // namespace tindrel
