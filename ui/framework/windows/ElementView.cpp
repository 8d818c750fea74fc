/*
 * Gives highlighting and resetting a default that throws and names the element, so a kind lacking
 * an override fails at its first use instead of silently doing nothing.
 */
#include "ui/framework/windows/ElementView.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

void ElementView::Highlight() { throw core::NotImplementedException("[ElementView] \"" + _name + "\" has no highlight of its own"); }

void ElementView::Highlight(const std::string&, const std::string&) {
    throw core::NotImplementedException("[ElementView] \"" + _name + "\" has no highlight between two elements");
}

void ElementView::Reset() { throw core::NotImplementedException("[ElementView] \"" + _name + "\" has no reset of its own"); }

}  // namespace tindrel
