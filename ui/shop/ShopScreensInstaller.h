#pragma once

namespace tindrel::di {
class Container;
}  // namespace tindrel::di

namespace tindrel {

// Binds the shop, spending and account screens into the game scene's container.
void InstallShopScreens(di::Container& container);

}  // namespace tindrel
