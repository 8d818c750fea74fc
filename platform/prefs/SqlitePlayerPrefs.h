#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/prefs/IPlayerPrefs.h"

struct sqlite3;

namespace tindrel::prefs {

// Preferences kept in one SQLite file, readable and writable by the owner only.
//
// The whole map is read at construction and held in memory; writes change the
// memory copy and are remembered until a save writes them in one transaction
// (WAL, synchronous FULL), so a crash loses at most the unsaved writes and
// never leaves a half-written state.
//
// Commits run on one writer thread, started by the first save, which alone
// uses the connection from then on. A save hands it a copy of the changed
// entries (SaveAsync returns at once; Save waits for the commit); a save handed
// over while a commit runs is merged into the one waiting behind it, so the
// frame never waits on the disk and the queue never grows past one commit. A
// commit that fails is logged once (and its recovery once), and its entries
// go into the next commit under any newer ones.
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

    void SetStringLater(std::string_view key, Encoder encode) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    void SaveAsync(SavedCallback onSaved = {}) override;
    void CollectSaves() override;

protected:
    void Store(std::string_view key, PrefValue value) override;
    const PrefValue* Find(std::string_view key) const override;

private:
    enum class OpenResult { Opened, BadFile, Unavailable };

    // A text encoded once, by whichever thread needs it first.
    class LaterText {
    public:
        explicit LaterText(Encoder encode) : _encode(std::move(encode)) {}
        const std::string& Get();

    private:
        std::once_flag _once;
        Encoder _encode;
        std::string _text;
    };
    struct Entry {
        // None for a deleted key, or one whose text is Later's.
        std::optional<PrefValue> Value;
        std::shared_ptr<LaterText> Later;
    };
    // Changed entries to commit: a cleared store first, then each key's entry.
    struct Batch {
        std::uint64_t Id = 0;
        bool Cleared = false;
        std::map<std::string, Entry, std::less<>> Entries;

        // Puts `later` over this batch.
        void Merge(Batch later);
    };
    struct Outcome {
        std::uint64_t Id = 0;
        bool Stored = false;
        std::string Error;
    };

    OpenResult Open();
    bool MoveBadFileAside();
    void Close();

    // The pending writes to the writer; the batch that will carry them.
    std::uint64_t HandOver();
    void RunWriter();
    // On the writer thread: one transaction, rolled back on failure.
    Outcome Commit(const Batch& batch);
    void StopWriter();
    // A store kept in memory only: logged once, false.
    bool RefuseInMemory();

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    // Mutable: a read turns a text still to encode into its value.
    mutable std::map<std::string, PrefValue, std::less<>> _values;
    mutable std::map<std::string, std::shared_ptr<LaterText>, std::less<>> _later;
    // Keys written or deleted since the last Save, after a DeleteAll if _cleared.
    std::set<std::string, std::less<>> _dirty;
    bool _cleared = false;
    std::deque<std::pair<std::uint64_t, SavedCallback>> _callbacks;
    bool _failing = false;
    bool _collecting = false;

    // Shared with the writer, under _mutex.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _ended;
    std::optional<Batch> _waiting;
    // A failed commit's entries, for the next batch to carry.
    std::optional<Batch> _retry;
    std::vector<Outcome> _outcomes;
    std::uint64_t _nextId = 1;
    std::uint64_t _endedId = 0;
    bool _stop = false;
    std::thread _writer;
};

}  // namespace tindrel::prefs
