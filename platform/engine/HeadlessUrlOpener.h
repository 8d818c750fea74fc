#pragma once

#include <string>
#include <vector>

#include "platform/engine/AUrlOpener.h"

namespace tindrel::engine {

// Opens nothing; keeps the addresses it accepted, in order.
class HeadlessUrlOpener final : public AUrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

protected:
    void Open(const std::string& url) override { _opened.push_back(url); }

private:
    std::vector<std::string> _opened;
};

}  // namespace tindrel::engine
