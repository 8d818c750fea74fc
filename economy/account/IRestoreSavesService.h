#pragma once

#include <functional>

namespace tindrel {

// Whether the backend's copy of the progress is to be loaded at login, and
// whether this run may back the progress up over it.
class IRestoreSavesService {
public:
    virtual ~IRestoreSavesService() = default;
    // False once the progress could not be read for a reason other than there being none.
    virtual bool IsCanBackUp() = 0;
    // Asks the backend; the callback learns whether to load from it.
    virtual void CheckProgress(std::function<void(bool)> callback) = 0;
};

}  // namespace tindrel
