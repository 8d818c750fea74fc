#pragma once

#include <functional>
#include <memory>

#include "foundation/persistence/DaoType.h"
#include "foundation/persistence/LoadResult.h"

namespace tindrel {

// One side (local or remote) of where a saved object lives.
template <class T>
class IDao {
public:
    using LoadCallback = std::function<void(LoadResult<T>)>;

    virtual ~IDao() = default;

    virtual DaoType Type() const = 0;
    // Answers exactly once, possibly before returning.
    virtual void Load(LoadCallback onLoaded) = 0;
    // A null object stores "nothing".
    virtual void Save(std::shared_ptr<T> object, std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
};

}  // namespace tindrel
