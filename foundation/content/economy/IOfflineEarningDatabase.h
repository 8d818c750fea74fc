/*
 * Holds a single offline earning record behind a read and a whole-record replace, so there is no
 * key and no look-up miss.
 */
#pragma once

#include "foundation/records/OfflineEarningVo.h"

namespace tindrel {

// The offline earnings' settings.
class IOfflineEarningDatabase {
public:
    virtual ~IOfflineEarningDatabase() = default;

    virtual const OfflineEarningVo& GetOfflineEarningVo() const = 0;
    virtual void SetOfflineEarningVo(const OfflineEarningVo& value) = 0;
};

}  // namespace tindrel
