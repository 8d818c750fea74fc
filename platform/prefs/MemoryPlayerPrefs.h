#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/prefs/IPlayerPrefs.h"

namespace tindrel::prefs {

// Preferences that live only as long as the object: for tests, and for runs
// where no file can be kept. Save always succeeds and is counted, so tests of
// callers can check that they asked for durability; SaveAsync saves at once
// and is counted as well, so they can tell which they asked for.
class MemoryPlayerPrefs final : public IPlayerPrefs {
public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    void SaveAsync(SavedCallback onSaved = {}) override;

    // Every save, SaveAsync's included.
    int SaveCount() const { return _saveCount; }
    int SaveAsyncCount() const { return _saveAsyncCount; }

protected:
    void Store(std::string_view key, PrefValue value) override;
    const PrefValue* Find(std::string_view key) const override;

private:
    std::map<std::string, PrefValue, std::less<>> _values;
    int _saveCount = 0;
    int _saveAsyncCount = 0;
};

}  // namespace tindrel::prefs
