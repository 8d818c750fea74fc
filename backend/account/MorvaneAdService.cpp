/*
 * Loads the stored advert choice into a reactive property at start, and on a change updates the
 * property, then the saved settings.
 */
#include "backend/account/MorvaneAdService.h"

namespace tindrel {

void MorvaneAdService::Initialize() { _isAdDontShowSidebar.SetValue(_settingsService->GetSetting()->DontShowAd); }

void MorvaneAdService::SetAdDontShow(bool value) {
    _isAdDontShowSidebar.SetValue(value);
    _settingsService->GetSetting()->DontShowAd = value;
    _settingsService->Save();
}

}  // namespace tindrel
