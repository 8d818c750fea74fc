#pragma once

#include <concepts>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tindrel {

// A record read from JSON text by its own ReadJson, defined in the record's source
// file (through ReadTable): a new, empty object overwritten from the text.
template <class T>
concept JsonTable = requires(std::string_view text) {
    { T::ReadJson(text) } -> std::same_as<std::shared_ptr<T>>;
};

// A content table: a JSON table with the export name that names its data asset
// ("auras_config" -> auras_config.json).
template <class T>
concept ContentTable = JsonTable<T> && requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
};

// The one way content tables are built from JSON: the data assets in the content
// folder and the configs the backend sends at start share this format, so both
// come through here. A table is created as a new, empty object and then
// overwritten from the text: members the text leaves out keep a new table's values.
class ContentLoader {
public:
    explicit ContentLoader(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return _directory; }

    // The table of the asset <directory>/<TableName>.json. A missing or unreadable
    // file, or a text that does not fit the table, throws core::Exception naming the
    // asset; content errors are found at start, not at the first look-up.
    template <ContentTable Table>
    std::shared_ptr<Table> Load() const {
        const std::string name(Table::TableName);
        const std::string text = ReadAsset(name);
        try {
            return Table::ReadJson(text);
        } catch (const std::exception& error) {
            Fail(name, error.what());
        }
    }

    // A new table filled from a JSON text; throws json::JsonException when the text
    // is not JSON or does not fit the table, and core::FormatException naming the
    // table, list and row when the rows break a rule the table's look-ups rely on
    // (TableChecks).
    template <JsonTable Table>
    static std::shared_ptr<Table> Read(std::string_view text) {
        return Table::ReadJson(text);
    }

    std::filesystem::path AssetPath(std::string_view tableName) const;

private:
    std::string ReadAsset(const std::string& tableName) const;
    [[noreturn]] void Fail(const std::string& tableName, std::string_view problem) const;

    std::filesystem::path _directory;
};

}  // namespace tindrel
