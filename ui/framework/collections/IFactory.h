#pragma once

#include <memory>

namespace tindrel {

// Makes a new object of one type, with nothing given: the container's factory
// of an item view type. A factory's own interface only narrows it.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

}  // namespace tindrel
