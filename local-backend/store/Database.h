#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tindrel::localbackend {

class Database;

// One prepared statement. Values reach SQL only through Bind, never through
// the statement's text. Its compiled form is the database's, kept for the next
// statement of the same text.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as SQLite numbers them.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, const std::vector<unsigned char>& bytes);
    Statement& BindNull(int index);

    // True while a row is ready; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
    Database& _owner;
    // Where the compiled statement goes back to; null for one not kept.
    std::vector<sqlite3_stmt*>* _home = nullptr;
};

// The server's SQLite file. One connection, shared by every request thread
// under Lock(); each change runs inside one Transaction. Statements are
// compiled once per text and kept (the server's texts are a fixed few), so
// Prepare too is used under Lock() only.
class Database {
public:
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Fixed SQL of the server's own, without any value from a request.
    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }
    std::int64_t LastInsertId() const;
    std::int64_t Changes() const;

    // The highest migration applied.
    int SchemaVersion();

    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(_mutex); }

private:
    friend class Statement;
    static constexpr std::size_t MaxKeptStatements = 256;

    void Migrate();

    sqlite3* _db = nullptr;
    std::mutex _mutex;
    // Compiled statements not in use, by their text.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> _kept;
    std::size_t _keptCount = 0;
};

// BEGIN IMMEDIATE on construction; rolled back unless Commit ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& _db;
    bool _done = false;
};

}  // namespace tindrel::localbackend
