#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tindrel {

// The named entries of the platform's object-serialization contract: an object
// writes its state as entries and is rebuilt from them by its serialization
// constructor. Only text and 32-bit integer entries are needed so far.
class SerializationInfo {
public:
    void AddValue(const std::string& name, std::string value);
    void AddValue(const std::string& name, int32_t value);

    // A missing entry fails with "Member '<name>' was not found."; an entry of
    // the other kind fails with an invalid-cast error.
    const std::string& GetString(const std::string& name) const;
    int32_t GetInt32(const std::string& name) const;

    bool Contains(const std::string& name) const { return _entries.count(name) != 0; }

private:
    const std::variant<std::string, int32_t>& Find(const std::string& name) const;

    std::map<std::string, std::variant<std::string, int32_t>> _entries;
};

}  // namespace tindrel
