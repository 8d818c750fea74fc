/*
 * Drives SerializationManager with a tiny document type, so that version checks, migration order
 * and failure handling show without any player data. Writing goes from Source through DocWriter
 * and gets the writer's version. Reading checks the version in the text, runs the text through the
 * migrations from that version up to the writer's, and fills the target last. The closing tests
 * cover bare JSON arrays and the helper that writes text files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/serialization/DocumentVersionException.h"
#include "foundation/serialization/GeneratorSerializer.h"
#include "foundation/serialization/JsonArraySerializer.h"
#include "foundation/serialization/SerializationManager.h"
#include "platform/json/JsonTree.h"

namespace tindrel {
namespace {

struct Source {
    int32_t Value = 0;
};

// "Steps" records which migrations ran, and the 42 in "Untouched" shows whether a member absent
// from the text keeps its value. The version member comes in through the Migratable base.
struct Doc : Migratable {
    int32_t Value = 0;
    std::vector<std::string> Steps;
    int32_t Untouched = 42;
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<Migratable>(), json::Field("Value", &Doc::Value),
                            json::Field("Steps", &Doc::Steps), json::Field("Untouched", &Doc::Untouched));
    }
};

class DocWriter final : public Writer<Source, Doc> {
public:
    explicit DocWriter(int32_t version) : _version(version) {}
    int32_t Version() const override { return _version; }
    // Leaves Version alone, so the 3 seen after serializing can only have been stamped by the
    // manager.
    Doc WriteData(const Source& source) override {
        Doc doc;
        doc.Value = source.Value;
        return doc;
    }

private:
    int32_t _version;
};

// Appends its name to "Steps" and moves the version on, so the order of the
// steps shows in the result.
class StepMigration final : public DataMigration {
public:
    explicit StepMigration(std::string name) : _name(std::move(name)) {}
    std::string Migrate(const std::string& text) override {
        json::Json tree = json::Parse(text);
        // The test documents carry no "Steps", so the first migration creates the list and later
        // ones add to its end.
        tree["Steps"].push_back(_name);
        // Each step moves on by exactly one, which leads to the next key of the table: 1 becomes
        // 2, and 2 becomes 3.
        tree["__version"] = json::GetInt(tree, "__version") + 1;
        return json::Dump(tree);
    }

private:
    std::string _name;
};

class FailingMigration final : public DataMigration {
public:
    std::string Migrate(const std::string&) override { throw std::runtime_error("[FailingMigration] broken"); }
};

// Counts how often the manager asks for its migrations. ResolveMigrations hands out a copy, so the
// stored table stays filled and a repeated request would show in the count alone.
class DocSerialization final : public SerializationManager<Source, Doc> {
public:
    DocSerialization(int32_t version, MigrationTable table)
        : SerializationManager(std::make_shared<DocWriter>(version)), _table(std::move(table)) {}
    int Resolves = 0;

protected:
    MigrationTable ResolveMigrations() override {
        ++Resolves;
        return _table;
    }

private:
    MigrationTable _table;
};

// Each key is the version a migration starts from, not the one it produces.
DocSerialization::MigrationTable TwoSteps() {
    return {{1, std::make_shared<StepMigration>("1to2")}, {2, std::make_shared<StepMigration>("2to3")}};
}

TEST(SerializationManagerTest, SerializeStampsTheWritersVersion) {
    DocSerialization manager(3, TwoSteps());
    Doc doc = manager.SerializeProfile(Source{8});
    EXPECT_EQ(doc.Version, 3);
    EXPECT_EQ(doc.Value, 8);
}

TEST(SerializationManagerTest, ACurrentDocumentIsFilledWithoutBuildingTheMigrations) {
    DocSerialization manager(3, TwoSteps());
    Doc doc;
    manager.DeseializeProfile(doc, R"({"__version":3,"Value":5})");
    EXPECT_EQ(doc.Value, 5);
    EXPECT_EQ(doc.Version, 3);
    // The text has no "Untouched", so reading must leave the member as it was instead of clearing
    // it.
    EXPECT_EQ(doc.Untouched, 42);
    EXPECT_FALSE(manager.MigrationsResolved());
}

TEST(SerializationManagerTest, AnOldDocumentPassesEveryMigrationInOrderAndTheTableIsBuiltOnce) {
    DocSerialization manager(3, TwoSteps());
    Doc first;
    manager.DeseializeProfile(first, R"({"__version":1,"Value":5})");
    EXPECT_EQ(first.Steps, (std::vector<std::string>{"1to2", "2to3"}));
    EXPECT_EQ(first.Version, 3);
    Doc second;
    // Starts at version 2 and so skips "1to2". The same manager is used again on purpose: Resolves
    // stays at 1 only if the table from the first read was kept.
    manager.DeseializeProfile(second, R"({"__version":2})");
    EXPECT_EQ(second.Steps, (std::vector<std::string>{"2to3"}));
    EXPECT_EQ(manager.Resolves, 1);
}

// Message is a part of the expected error text, not all of it. Text is a std::string because the
// deeply nested case is put together at run time.
struct RefusedCase {
    const char* Name;
    std::string Text;
    const char* Message;
};

TEST(SerializationManagerTest, RefusedDocumentsLeaveTheTargetUntouched) {
    // A missing version, or a text that is no object, counts as below 1 and gives the same error
    // as a written 0 or -4. Version 4 is refused because the writer below is at 3.
    const RefusedCase cases[] = {
        {"empty object", "{}", "[SerializationManager] Current version can't be less 1"},
        {"version zero", R"({"__version":0,"Value":1})", "[SerializationManager] Current version can't be less 1"},
        {"negative version", R"({"__version":-4,"Value":1})", "[SerializationManager] Current version can't be less 1"},
        {"not an object", "[1,2]", "[SerializationManager] Current version can't be less 1"},
        {"newer build", R"({"__version":4,"Value":1})", "newer"},
        {"missing migration", R"({"__version":1,"Value":1})", "No migration from version 1"},
        {"not json", "{\"__version\":", "Invalid JSON"},
        {"wrong member kind", R"({"__version":3,"Value":"x"})", "Value"},
        // Read whole, it would overflow the stack where the migration writes it back.
        {"nested too deep", R"({"__version":2,"Value":1,"Junk":)" + std::string(100'000, '[') +
                                std::string(100'000, ']') + "}",
         "JSON nested deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The only migration starts at version 2. A version 1 document therefore has no first
        // step, while the nested version 2 document does have one and can be refused only for its
        // depth.
        DocSerialization manager(3, {{2, std::make_shared<StepMigration>("2to3")}});
        Doc doc;
        // Neither the default 0 nor the 1 used in the texts, so both a reset and a partial fill
        // would show.
        doc.Value = -7;
        try {
            manager.DeseializeProfile(doc, c.Text);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
        EXPECT_EQ(doc.Value, -7);
        EXPECT_EQ(doc.Version, 0);
    }
}

TEST(SerializationManagerTest, AFailingMigrationStopsTheRead) {
    DocSerialization manager(2, {{1, std::make_shared<FailingMigration>()}});
    Doc doc;
    EXPECT_THROW(manager.DeseializeProfile(doc, R"({"__version":1,"Value":3})"), std::runtime_error);
    // The text holds 3, so 0 means that nothing was filled from the unmigrated text after the step
    // threw.
    EXPECT_EQ(doc.Value, 0);
}

TEST(SerializationManagerTest, AWriterBelowVersionOneIsRefusedAtConstruction) {
    // The constructor itself must throw; no document is read here.
    EXPECT_THROW(DocSerialization(0, {}), DocumentVersionException);
}

TEST(JsonArrayTest, BareArraysRoundTrip) {
    EXPECT_EQ(JsonArraySerializer::ToJson(std::vector<int32_t>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonArraySerializer::FromJson<int32_t>("[1,2]"), (std::vector<int32_t>{1, 2}));
    // The wrapper struct must leave no trace in the text: the result is the bare array, without an
    // object or member name around it.
    EXPECT_EQ(JsonArrayHelper<int32_t>::ArrayToJson(JsonArray<int32_t>{{1, 2}}), "[1,2]");
    EXPECT_EQ(JsonArrayHelper<std::string>::JsonToArray(R"(["a","b"])").Array, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(JsonArraySerializer::ToJson(std::vector<int32_t>{}), "[]");
}

TEST(GeneratorSerializerTest, SaveToFileCreatesTheFolderAndReplacesTheWholeText) {
    auto dir = std::filesystem::temp_directory_path() / "tindrel-generator-test" / "nested";
    // Clears what an aborted run may have left. Removing the parent means that two folder levels
    // are missing when the first save starts.
    std::filesystem::remove_all(dir.parent_path());
    auto file = dir / "out.txt";
    GeneratorSerializer::SaveToFile(file, "a much longer first text");
    // The second text is shorter than the first, so appending to the file or overwriting only its
    // beginning would leave old characters behind.
    GeneratorSerializer::Save({{file, "short"}});
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "short");
    std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace tindrel
