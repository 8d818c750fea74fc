#pragma once

namespace tindrel {

// Target indices of a hangar drag where no real hangar is meant; real
// hangars have indices 0 and up.
struct HangarHelper {
    // The pointer moved; nothing is dropped yet.
    static constexpr int OnlyMove = -1;
    // Released over no hangar: the drag ends and the unit stays where it was.
    static constexpr int NoHangarView = -2;
    // Released over nothing at all: the same as NoHangarView.
    static constexpr int NoObject = -3;
    // Released over the trash bin: the unit is removed.
    static constexpr int TrashBin = -10;
    // The slot that buys a new hangar.
    static constexpr int BuyHangar = -11;
    // Released over the track: the unit is sent to work.
    static constexpr int Runway = -12;
};

}  // namespace tindrel
