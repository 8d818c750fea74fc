#pragma once

#include <functional>
#include <memory>

#include "foundation/persistence/LoadResult.h"

namespace tindrel {

template <class T>
class ILoader {
public:
    using CompleteCallback = std::function<void(const LoadResult<T>&)>;

    virtual ~ILoader() = default;
    // Loads from the remote store when isRemote, else from the local one; the
    // callback runs exactly once, after the holder has the result.
    virtual void Load(CompleteCallback onComplete, bool isRemote) = 0;
    virtual void Save(std::shared_ptr<T> object, bool isRemote) = 0;
};

}  // namespace tindrel
