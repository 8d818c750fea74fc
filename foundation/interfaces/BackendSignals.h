#pragma once

// The backend facade's signals that the foundation's stores and the profile
// initializer hear or fire.
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalProfileDeserialized.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
