#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/IPlayerPrefs.h"

struct sqlite3;

namespace tindrel::prefs {

// Preferences kept in one SQLite file, readable and writable by the owner only.
//
// The whole map is read at construction and held in memory; writes change the
// memory copy and are remembered until Save writes them in one transaction
// (WAL, synchronous FULL), so a crash loses at most the unsaved writes and
// never leaves a half-written state.
//
// A file that is not a readable preferences database is moved aside with its
// log (to "<file>.bad", "<file>.bad.1", ...) and the store starts empty. A file that
// cannot be opened at all (no access, locked), and anything at the path that is not
// a regular file (a folder, a symbolic link, a FIFO), is left untouched: the store
// then works in memory only and every Save reports false.
//
// Destruction saves pending writes, as the engine flushed its preferences at
// an orderly quit; a killed process loses what it had not saved.
class SqlitePlayerPrefs final : public IPlayerPrefs {
public:
    // The file at DefaultPath().
    SqlitePlayerPrefs();
    explicit SqlitePlayerPrefs(std::filesystem::path path);
    ~SqlitePlayerPrefs() override;

    SqlitePlayerPrefs(const SqlitePlayerPrefs&) = delete;
    SqlitePlayerPrefs& operator=(const SqlitePlayerPrefs&) = delete;

    // The file's name in every data folder, the default one and any other.
    static constexpr std::string_view FileName = "prefs.db";

    // "$XDG_DATA_HOME/tindrel/prefs.db" when that variable is an absolute path,
    // else "<home>/.local/share/tindrel/prefs.db"; empty when there is no home.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return _path; }

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

protected:
    void Store(std::string_view key, PrefValue value) override;
    const PrefValue* Find(std::string_view key) const override;

private:
    enum class OpenResult { Opened, BadFile, Unavailable };

    OpenResult Open();
    bool MoveBadFileAside();
    void Close();

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::map<std::string, PrefValue, std::less<>> _values;
    // Keys written or deleted since the last Save, after a DeleteAll if _cleared.
    std::set<std::string, std::less<>> _dirty;
    bool _cleared = false;
};

}  // namespace tindrel::prefs
