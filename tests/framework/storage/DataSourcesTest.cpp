/*
 * Tests how data models are loaded, held, saved and closed through their sources, from a single
 * source up to the hub and the singleton models of a running host. Small in-memory sources with
 * planned failures check the general rules, and key-value sources are checked against real
 * serializers and stores. A source holds at most one model between load and close, and a model can
 * save or close itself through the source that holds it. Several tests build a second source over
 * the same storage to see what was really written.
 */
#include "engine/base/Fields.h"
#include "foundation/FoundationTest.h"
#include "framework/storage/DataModelSingleton.h"
#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/files/FileSystemDataSource.h"
#include "framework/storage/keys/InMemoryKeyValueStorage.h"
#include "framework/storage/keys/KeyValueDataSource.h"
#include "framework/storage/keys/PreferenceStoreStorage.h"
#include "framework/storage/serializers/BsonDataSerializer.h"
#include "framework/storage/serializers/JsonDataSerializer.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale::Framework {

namespace {

using testing::HasSubstr;

struct Score : DataModel {
    static constexpr std::string_view ModelName = "Score";

    // `loads` is left out here, so it is never stored and counts only the calls made on this
    // object.
    void Fields(FieldVisitor& visit) override {
        visit("points", points);
        visit("names", names);
    }
    void OnAfterLoad() override { ++loads; }

    int points = 0;
    // The default is not empty on purpose of the checks: reading a stored list has to replace
    // these names, not append to them.
    std::vector<std::string> names{"first", "second"};
    int loads = 0;
};

struct Other : DataModel {
    static constexpr std::string_view ModelName = "Other";
};

/// Keeps the points of its model in memory, and counts its reads. The one named "failing" never saves.
struct MemorySource final : DataSource {
    // An empty name makes the source use the model's name, "Score", as its identifier.
    explicit MemorySource(std::string name = "") : DataSource(ModelType::Of<Score>(), name) {}

    bool IsExists() override { return stored.has_value(); }
    void Delete() override { stored.reset(); }
    std::shared_ptr<DataModel> LoadDataModel() override {
        ++reads;
        // Null means that nothing is stored; `Load` then supplies a fresh model.
        if (!stored) return nullptr;
        auto model = Make<Score>();
        model->points = *stored;
        return model;
    }
    bool SaveDataModel(const DataModel& data) override {
        if (Identifier() == "failing") return false;
        stored = dynamic_cast<const Score&>(data).points;
        return true;
    }

    std::optional<int> stored;
    int reads = 0;
};

/// Only writes bytes.
struct BytesOnly final : IStreamSerializer {
    // Wraps a serializer that can also produce text but exposes only the stream calls, so a source
    // has to turn the bytes into text itself.
    void Serialize(Stream& stream, const DataModel& value) override { bson.Serialize(stream, value); }
    std::shared_ptr<DataModel> Deserialize(Stream& stream, const ModelType& type) override {
        return bson.Deserialize(stream, type);
    }

    BsonDataSerializer bson;
};

// Offers neither text nor stream calls, so a source finds no way to use it.
struct Mute final : ISerializer {};

std::shared_ptr<Score> ModelOf(DataSource& source) {
    return source.Model<Score>();
}

class DataSourcesTest : public FoundationTest {
protected:
    // Each call makes a new source over the current `storage`, so a second one with the same key
    // sees only what was saved. A test that needs another storage must assign it before calling
    // this.
    std::shared_ptr<KeyValueDataSource> KeyValue(std::string key, std::shared_ptr<ISerializer> serializer = nullptr) {
        return Make<KeyValueDataSource>(ModelType::Of<Score>(), key, storage,
                                        serializer ? serializer : std::make_shared<JsonDataSerializer>());
    }

    std::shared_ptr<IKeyValueStorage> storage = std::make_shared<PreferenceStoreStorage>();
};

TEST_F(DataSourcesTest, ASourceLoadsOnceSavesOnlyWhatItHoldsAndForgetsOnClose) {
    const auto source = Make<MemorySource>();
    EXPECT_EQ(source->Identifier(), "Score");
    // With no model loaded there is nothing to save, which is reported as false and not as an
    // error.
    EXPECT_FALSE(source->Save());
    EXPECT_FALSE(source->IsExists());

    source->Load();
    // A model is already held, so the second load reads nothing.
    source->Load();
    EXPECT_EQ(source->reads, 1);
    const auto model = ModelOf(*source);
    // The hook runs once even though nothing was stored and the model is a fresh one.
    EXPECT_EQ(model->loads, 1);
    model->points = 4;
    EXPECT_TRUE(model->Save());

    model->points = 5;
    // Closing without saving drops the 5, so the next load brings back the 4 saved above. The old
    // model object is detached and can no longer save.
    source->Close(false);
    EXPECT_FALSE(source->IsLoaded() || model->IsHeld() || model->Save());
    source->Load();
    EXPECT_EQ(ModelOf(*source)->points, 4);
    // Closing works from the model's side too, and empties its source.
    ModelOf(*source)->Close();
    EXPECT_FALSE(source->IsLoaded());

    // A model holds no source alive, and outlives it safely.
    auto gone = Make<MemorySource>("gone");
    gone->Load();
    const auto orphan = ModelOf(*gone);
    gone = nullptr;
    RunFrames(1);
    EXPECT_FALSE(orphan->dataSource || orphan->IsHeld() || orphan->Save());
    EXPECT_NO_THROW(orphan->Close());

    // A model that could not be saved stays, so that the next save can try again.
    const auto failing = Make<MemorySource>("failing");
    failing->Load();
    // The save is refused, so the close does not go through and the data is kept.
    failing->Close(true);
    EXPECT_TRUE(failing->IsLoaded());

    // Declares Score but returns Other. `Load` has to check the actual type, or the wrong object
    // would be handed out as a Score.
    struct WrongSource final : DataSource {
        WrongSource() : DataSource(ModelType::Of<Score>(), "") {}
        bool IsExists() override { return true; }
        void Delete() override {}
        std::shared_ptr<DataModel> LoadDataModel() override { return Make<Other>(); }
        bool SaveDataModel(const DataModel&) override { return true; }
    };
    try {
        Make<WrongSource>()->Load();
        ADD_FAILURE() << "a model of another type was taken";
    } catch (const InvalidCastException& error) {
        EXPECT_STREQ(error.what(),
                     "The type if data 'Framework::Other' doesn't match expected type of data model 'Score'");
    }
}

TEST_F(DataSourcesTest, TheHubFindsSourcesByIdentifierAndWalksThemAllWhateverFails) {
    DataSourceHub hub;
    const auto first = Make<MemorySource>("first");
    hub.Add(first);
    // Identifiers are unique in a hub, even between different objects.
    EXPECT_THROW(hub.Add(Make<MemorySource>("first")), std::invalid_argument);
    EXPECT_EQ(hub.GetDataSource("first"), first);
    // Removal goes by object: a stranger with the same identifier does not take out the source
    // held.
    EXPECT_FALSE(hub.Remove(*Make<MemorySource>("first")));
    EXPECT_TRUE(hub.Contains(*first));
    // Indexing throws for an unknown identifier, while `GetDataSource` returns null.
    EXPECT_THROW(hub["absent"], std::out_of_range);
    EXPECT_FALSE(hub.GetDataSource("absent"));
    try {
        // A source that exists but has another model type is an error, not a null result.
        hub.GetDataSource<Other>("first");
        ADD_FAILURE() << "a source of another model type was given";
    } catch (const InvalidCastException& error) {
        EXPECT_STREQ(
            error.what(),
            "Unable to reinterpret a data source of type Framework::MemorySource as data source of type Other");
    }

    const auto second = Make<MemorySource>("second");
    hub.Add(second);
    for (const auto& source : hub) source->Load();
    struct Throwing final : DataSource {
        Throwing() : DataSource(ModelType::Of<Score>(), "throwing") {}
        bool IsExists() override { return false; }
        void Delete() override { throw std::domain_error("delete"); }
        std::shared_ptr<DataModel> LoadDataModel() override { return nullptr; }
        bool SaveDataModel(const DataModel&) override { throw std::domain_error("save"); }
    };
    const auto throwing = Make<Throwing>();
    // Without a loaded model `SaveAll` would never reach the throwing save.
    throwing->Load();
    hub.Add(throwing);
    ModelOf(*second)->points = 2;
    // The order matters: the models must still be held for SaveAll, and DeleteAll needs the value
    // it stored.
    for (const auto& [operation, action] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"SaveAll", [&] { hub.SaveAll(); }}, {"CloseAll", [&] { hub.CloseAll(true); }}, {"DeleteAll", [&] {
                                                                                                  hub.DeleteAll();
                                                                                              }}}) {
        try {
            action();
            ADD_FAILURE() << operation;
        } catch (const AggregateException& error) {
            EXPECT_EQ(std::string(error.what()), "One or more exceptions occurred in method '" + operation + "'.");
            // One inner error per operation means that only the throwing source failed and the
            // walk went on past it.
            EXPECT_EQ(error.innerExceptions.size(), 1u);
        }
        if (operation == "SaveAll") EXPECT_EQ(second->stored, 2);
    }
    // Closing and deleting act on models and stored data; the sources themselves remain in the
    // hub.
    EXPECT_EQ(hub.Count(), 3);
    EXPECT_FALSE(first->IsLoaded() || second->IsLoaded());
    EXPECT_FALSE(second->IsExists());
}

TEST_F(DataSourcesTest, AKeyValueSourceKeepsCompactJsonUnderItsKey) {
    const auto source = KeyValue("player.score");
    EXPECT_FALSE(source->IsExists());
    // `Peek` gives null when nothing is stored, whereas `Load` makes a new model.
    EXPECT_FALSE(source->Peek());
    source->Load();
    ModelOf(*source)->points = 7;
    ModelOf(*source)->names = {"one"};
    EXPECT_TRUE(source->Save());
    EXPECT_EQ(Platform::Preferences().GetString("player.score"), R"({"points":7,"names":["one"]})");

    // `Peek` reads a separate copy: the load hook runs on it, but the source does not hold it.
    const auto copy = std::static_pointer_cast<Score>(KeyValue("player.score")->Peek());
    EXPECT_EQ(copy->names, std::vector<std::string>{"one"});
    EXPECT_EQ(copy->loads, 1);
    EXPECT_FALSE(copy->IsHeld());

    source->Delete();
    EXPECT_FALSE(source->IsExists() || Platform::Preferences().HasKey("player.score"));
    // Only the stored text is gone. The model stays loaded, so the next save writes it again.
    EXPECT_TRUE(source->IsLoaded());
    EXPECT_TRUE(source->Save());
    EXPECT_TRUE(source->IsExists());

    Platform::Preferences().SetString("player.score", "not json");
    const auto damaged = KeyValue("player.score");
    damaged->Load();
    EXPECT_EQ(ModelOf(*damaged)->points, 0);
    // Counted before the `Peek` below, which reads the same damaged text again.
    EXPECT_EQ(TimesLogged("Failed to deserialize object from data by key 'player.score'. See below for details."), 1);
    EXPECT_FALSE(KeyValue("player.score")->Peek());

    // A key of nothing but spaces is refused just like an empty one.
    for (const std::string key : {"", "  "}) EXPECT_THROW(KeyValue(key), ArgumentNullException);
}

TEST_F(DataSourcesTest, ASerializerOfBytesOnlyIsStoredAsBase64) {
    storage = std::make_shared<InMemoryKeyValueStorage>();
    const auto source = KeyValue("k", std::make_shared<BytesOnly>());
    source->Load();
    ModelOf(*source)->points = 3;
    source->Save();
    const std::string text = storage->Get("k");
    // The stored text must match what the BSON serializer produces when asked for text directly,
    // so either form can read the other.
    EXPECT_EQ(text, BsonDataSerializer().Serialize(*ModelOf(*source)));
    EXPECT_EQ(std::static_pointer_cast<Score>(KeyValue("k", std::make_shared<BytesOnly>())->Peek())->points, 3);

    // The exclamation mark is not in the Base64 alphabet, so decoding fails before any BSON is
    // read. The source logs this and gives no model.
    storage->Set("k", "AAAA!");
    EXPECT_FALSE(KeyValue("k", std::make_shared<BytesOnly>())->Peek());
    EXPECT_EQ(TimesLogged("Failed to deserialize object from data by key 'k'"), 1);

    const auto mute = KeyValue("m", std::make_shared<Mute>());
    // Loading succeeds because nothing is stored under the key. The missing serializer calls show
    // only on saving, which logs, returns false and writes no key.
    mute->Load();
    EXPECT_FALSE(mute->Save());
    EXPECT_EQ(TimesLogged("Unsupported serializer type: 'Framework::Mute"), 1);
    EXPECT_THROW(storage->Get("m"), std::out_of_range);
    EXPECT_FALSE(storage->Remove("m"));
}

TEST_F(DataSourcesTest, AKeyOfThePreferenceFileOutlivesTheProcess) {
    const TemporaryFolder folder;
    // A reference to the platform's own pointer, so assigning to it switches the store for all
    // code that uses the platform preferences.
    auto& preferences = Platform::Services().preferences;
    const auto inMemory = preferences;
    // The first round saves 8. The 0 marks the second round, which writes nothing and expects to
    // read that 8 from a newly opened store.
    for (const int points : {8, 0}) {
        // The file is locked by the store that has it open.
        preferences = nullptr;
        // `make_shared` builds the new store before the assignment releases the old one, so
        // without the null above both would have the file open in the second round.
        preferences = std::make_shared<SqlitePreferenceStore>(folder.Path(), SqlitePreferenceStore::Survives::Crash);
        const auto source = KeyValue("score");
        source->Load();
        if (points == 0) {
            EXPECT_EQ(ModelOf(*source)->points, 8);
        } else {
            ModelOf(*source)->points = points;
            EXPECT_TRUE(source->Save());
        }
    }
    // Putting the old store back releases the SQLite one before the temporary folder goes out of
    // scope.
    preferences = inMemory;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.db"));
}

struct Counter : DataModelSingleton<Counter> {
    static constexpr std::string_view ModelName = "Counter";

    void Fields(FieldVisitor& visit) override { visit("count", count); }

    int count = 0;
};

TEST_F(DataSourcesTest, ASingletonFindsItsSourceInTheHubAndKeepsItThereUntilItIsSaved) {
    // Without a running host there is no hub to search, so this throws.
    EXPECT_THROW(Counter::Instance(), std::logic_error);
    AppHost::CreateDefault()->Build()->RunAsync().Get();
    DataSourceHub& hub = AppHost::StorageService().DataSources();
    struct CounterSource final : DataSource {
        CounterSource() : DataSource(ModelType::Of<Counter>(), "") {}
        bool IsExists() override { return false; }
        void Delete() override {}
        std::shared_ptr<DataModel> LoadDataModel() override { return nullptr; }
        // Counts down the saves still allowed. A refused save lowers the number too, from 0 to -1,
        // so the test sets it to 1 afresh and does not add to it.
        bool SaveDataModel(const DataModel&) override { return saves-- > 0; }

        int saves = 0;
    };
    const auto source = Make<CounterSource>();
    hub.Add(source);
    const auto counter = Counter::Instance();
    EXPECT_EQ(Counter::Instance(), counter);
    // The singleton comes from the source already in the hub; no second source is made.
    EXPECT_EQ(source->Model(), counter);

    // The save is refused, so the counter stays held and its source stays in the hub.
    counter->Close();
    EXPECT_TRUE(counter->IsHeld());
    EXPECT_TRUE(hub.Contains(*source));
    source->saves = 1;
    // Now the save succeeds, and closing also takes the source out of the hub, which a plain
    // source does not do.
    counter->Close();
    EXPECT_FALSE(counter->IsHeld() || hub.Contains(*source));

    // Made afresh, by the factory, when the hub has none.
    const auto fresh = Counter::Instance();
    EXPECT_NE(fresh, counter);
    EXPECT_TRUE(hub.Contains("Counter"));
    EXPECT_EQ(hub.GetDataSource("Counter")->Model(), fresh);
    EXPECT_TRUE(std::dynamic_pointer_cast<FileSystemDataSource>(hub.GetDataSource("Counter")));

    // Once the host has gone, the model can still be closed.
    AppHost::DetachAppHost(AppHost::Instance().get());
    // Closing would normally take the source out of the hub, and with the host detached it must
    // manage without one.
    EXPECT_NO_THROW(fresh->Close());
}

}  // namespace

}  // namespace Inkvale::Framework
