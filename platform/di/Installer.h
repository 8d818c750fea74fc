#pragma once

namespace tindrel::di {

class Container;

// Fills a container with bindings. An installer may install others
// (container.Install<OtherInstaller>()) from its InstallBindings.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace tindrel::di
