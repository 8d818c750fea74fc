/*
 * Fills the rows of the winners pop-up from each SignalJackpotWinners. Initialize subscribes to
 * the signal and to the close button, and both subscriptions last until Dispose. A reply is cut
 * down to its newest entries, then each is turned into a row with its status mark, nick and
 * formatted reward.
 */
#include "ui/shop/inapp/JackpotWinnersController.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/collections/RefillRows.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "JackpotWinnersController";
}

JackpotWinnersController::JackpotWinnersController(std::shared_ptr<JackpotWinnersView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<StatusesDatabase> statusesDatabase,
                                                   std::shared_ptr<IIconsDatabase> iconsDatabase)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _statusesDatabase(std::move(statusesDatabase)),
      _iconsDatabase(std::move(iconsDatabase)) {}

void JackpotWinnersController::Initialize() {
    _disposable += SubscribeTotal<SignalJackpotWinners>(
        *_signalBus, Tag, [this](const SignalJackpotWinners& signal) { SpawnJackpotWinners(signal.Reply); });
    _disposable += SubscribeClick(View->CloseButton, [this] { OnCloseClick(); });
}

void JackpotWinnersController::Dispose() { _disposable.Dispose(); }

void JackpotWinnersController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

void JackpotWinnersController::SpawnJackpotWinners(const GetJackpotWinnersInfoReply& reply) {
    // These point into the reply instead of copying its winners, so they must not be kept beyond
    // this call.
    std::vector<const Winner*> winners;
    // The latest winner stands last in the reply, hence the walk from the end. With 130 winners,
    // indices 129 down to 30 become rows in that order, and 0 to 29 are left out.
    for (auto it = reply.Winners.rbegin(); it != reply.Winners.rend() && winners.size() < MaxRows; ++it) {
        winners.push_back(&*it);
    }
    if (reply.Winners.size() > MaxRows) {
        core::Log::Warning(Tag, "The reply lists " + std::to_string(reply.Winners.size()) + " winners; the latest " +
                                    std::to_string(MaxRows) + " are shown");
    }
    RefillRows(View->Collection, winners, [this](JackpotWinnerItemView& row, const Winner* winner, std::size_t) {
        SetItemViewData(row, *winner);
    });
}

// A status id the table does not know is the backend's and not the player's
// fault: the row shows the winner without a membership mark.
void JackpotWinnersController::SetItemViewData(JackpotWinnerItemView& row, const Winner& winner) {
    std::string membership;
    // Catching here, per row, keeps one failed lookup from ending the refill of the rows after it.
    // The mark is assigned only when both the status and its icon are found, so it stays empty
    // otherwise.
    try {
        // Id 0 is not looked up as an id: it stands for a winner with the Standart status, found
        // by type.
        const StatusVo& status = winner.StatusId == 0 ? _statusesDatabase->GetStatusByType(StatusType::Standart)
                                                      : _statusesDatabase->GetStatus(winner.StatusId);
        membership = _iconsDatabase->Get(status.Icon).Name;
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "Winner " + std::to_string(winner.UserId) + " is shown without a status: " +
                                  error.what());
    }
    // Stands outside the try, so nick and reward are set whether or not the status was found.
    row.SetWinnerData(membership, winner.Nick, core::Format("{0:#,#}", {winner.Reward}));
}

}  // namespace tindrel
