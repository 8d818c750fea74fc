/*
 * Applies one tab toggle's change to its container and to the rest of its group, whose other
 * containers it cannot reach.
 */
#include "ui/framework/windows/TabGroup.h"

#include <algorithm>

namespace tindrel {

void ShowGroupTab(ui::Toggle& toggle, ui::Node& container, bool on, std::initializer_list<ui::Toggle*> group) {
    if (!on) {
        const bool another =
            std::any_of(group.begin(), group.end(), [&toggle](ui::Toggle* t) { return t != &toggle && t->IsOn(); });
        if (!another) {
            // Silent, so restoring the toggle does not report another change.
            toggle.SetIsOnWithoutNotify(true);
            return;
        }
        container.SetActive(false);
        return;
    }
    container.SetActive(true);
    for (ui::Toggle* other : group) {
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
    }
}

}  // namespace tindrel
