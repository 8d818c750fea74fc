#pragma once

#include <memory>
#include <utility>

#include "foundation/utils/IHolder.h"

namespace tindrel {

// Lets two services share one object that neither owns; empty until set.
template <class T>
class Holder : public IHolder<T> {
public:
    std::shared_ptr<T> Object;

    std::shared_ptr<T> GetObject() override { return Object; }
    void SetObject(std::shared_ptr<T> value) override { Object = std::move(value); }
};

}  // namespace tindrel
