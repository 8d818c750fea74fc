#pragma once

#include <memory>
#include <utility>

#include "foundation/persistence/IDao.h"
#include "foundation/utils/IHolder.h"
#include "platform/core/Throw.h"

namespace tindrel {

// Hands out the local store as the object and the remote one as the remote;
// both are fixed at construction.
template <class T>
class DaoHolder : public IRemoteHolder<IDao<T>> {
public:
    DaoHolder(std::shared_ptr<IDao<T>> localDao, std::shared_ptr<IDao<T>> remoteDao)
        : _localDao(std::move(localDao)), _remoteDao(std::move(remoteDao)) {}

    void SetObject(std::shared_ptr<IDao<T>>) override { core::ThrowNotImplementedException(); }
    std::shared_ptr<IDao<T>> GetObject() override { return _localDao; }
    void SetRemote(std::shared_ptr<IDao<T>>) override { core::ThrowNotImplementedException(); }
    std::shared_ptr<IDao<T>> GetRemote() override { return _remoteDao; }

private:
    std::shared_ptr<IDao<T>> _localDao;
    std::shared_ptr<IDao<T>> _remoteDao;
};

}  // namespace tindrel
