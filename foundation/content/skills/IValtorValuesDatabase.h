#pragma once

namespace tindrel {

// Has no operations: the platform-currency values are only filled and exported.
class IValtorValuesDatabase {
public:
    virtual ~IValtorValuesDatabase() = default;
};

}  // namespace tindrel
