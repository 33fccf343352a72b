/*
 * Checks that models survive pausing, quitting, a save cut off halfway, unreadable files and a
 * restart. The fixture opens file sources over a storage that counts its changes to the disk and
 * throws once its allowance is used up, so a test can stop a save at a chosen step, restore the
 * allowance and read the outcome with a new source. Other cases go through a running host or the
 * factory, with models kept in files or under preference keys, and the last two turn to cut-off
 * BSON text and the Base64 stream.
 */
#include <fstream>
#include <random>

#include "engine/base/Fields.h"
#include "engine/scene/AppLifecycle.h"
#include "foundation/FoundationTest.h"
#include "foundation/colors/Color32.h"
#include "framework/storage/DataModelSingleton.h"
#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/StorageServiceGeneric.h"
#include "framework/storage/files/CommonFileSystemStorage.h"
#include "framework/storage/files/FileSystemDataSource.h"
#include "framework/storage/io/MemoryStream.h"
#include "framework/storage/keys/KeyValueDataSource.h"
#include "framework/storage/serializers/BsonDataSerializer.h"
#include "framework/storage/serializers/JsonDataSerializer.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/SqlitePreferenceStore.h"

namespace Inkvale::Framework {

namespace {

using enum DataSourceFileKind;
using testing::HasSubstr;

// `range` starts at 7 while a new Range has 0, and `list`, `map` and `bytes` start filled, so
// kept, replaced and cleared values can be told apart.
struct Profile : DataModelSingleton<Profile> {
    static constexpr std::string_view ModelName = "Profile";

    struct Range {
        // Range is not a DataModel; a Fields method of the same shape is enough for it to be
        // stored as a nested value.
        void Fields(FieldVisitor& visit) { visit("high", high); }

        int high = 0;
    };

    void Fields(FieldVisitor& visit) override {
        visit("version", version);
        visit("list", list);
        visit("map", map);
        visit("tint", tint);
        visit("bytes", bytes);
        visit("range", range);
    }

    int version = 0;
    std::vector<float> list{1, 2};
    OrderedMap<std::string, int> map{{"old", 1}};
    Color tint;
    Color32 bytes{9, 9, 9, 9};
    Range range{7};
};

/// Fails every change from the given one on, as if the power were cut: creating, writing and closing a file, and
/// deleting and renaming one.
struct FailingStorage : CommonFileSystemStorage {
    /// A file whose writes and whose closing are steps too.
    struct File final : Stream {
        // Holds the storage by reference, so the storage has to outlive the streams it hands out.
        File(std::unique_ptr<Stream> file, FailingStorage& storage) : file(std::move(file)), storage(storage) {}

        bool CanWrite() const override { return true; }
        // The step is counted before the bytes are passed on, so a cut write adds nothing to the
        // file.
        void Write(std::string_view bytes) override {
            storage.Step();
            file->Write(bytes);
        }
        void Dispose() override {
            storage.Step();
            file->Dispose();
        }

        std::unique_ptr<Stream> file;
        FailingStorage& storage;
    };

    void Step() {
        // With stepsLeft at 2, the steps see 2, 1 and then 0, so two succeed and the third throws.
        // The count goes on falling below zero, and later steps fail too until a test sets it
        // again.
        if (stepsLeft-- <= 0) throw IoException("cut off");
    }
    // The file is created before the step is counted, so a cut here leaves an empty file on disk.
    // The deletes and moves below count first, so a cut there leaves the disk as it was.
    std::unique_ptr<Stream> CreateFile(const Path& path) override {
        auto file = CommonFileSystemStorage::CreateFile(path);
        Step();
        return std::make_unique<File>(std::move(file), *this);
    }
    void DeleteFile(const Path& path) override {
        Step();
        CommonFileSystemStorage::DeleteFile(path);
    }
    void MoveFile(const Path& from, const Path& to) override {
        Step();
        CommonFileSystemStorage::MoveFile(from, to);
    }
    void ReplaceFile(const Path& from, const Path& to) override {
        Step();
        CommonFileSystemStorage::ReplaceFile(from, to);
    }

    int stepsLeft = 1000;
};

class StorageTest : public FoundationTest {
protected:
    // Returns a loaded source, so Save below can set the version at once. The path starts at
    // `folder`, so the scope does not choose the place.
    std::shared_ptr<FileSystemDataSource> Open(std::string name,
                                               DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy) {
        auto source = Make<FileSystemDataSource>(ModelType::Of<Profile>(), folder / name, storage,
                                                 std::make_shared<BsonDataSerializer>(), StorageScope::Roaming, mode);
        source->Load();
        return source;
    }

    static int VersionOf(const std::shared_ptr<DataSource>& source) { return source->Model<Profile>()->version; }

    static bool Save(const std::shared_ptr<DataSource>& source, int version) {
        source->Model<Profile>()->version = version;
        return source->Save();
    }

    std::filesystem::path folder = Platform::Folders().persistentData;
    std::shared_ptr<FailingStorage> storage = std::make_shared<FailingStorage>();
};

TEST_F(StorageTest, ASingletonIsSavedAtPauseAndAtAPausedQuitAndANewHostReadsIt) {
    AppHost::CreateDefault()->Build()->RunAsync().Get();
    const auto first = Profile::Instance();
    first->version = 1;
    // The pause saves version 1 with no earlier file to keep, hence no backup. The quit saves 2
    // although the app is already paused, and 1 becomes the backup.
    AppLifecycle::SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(folder / "Roaming/Profile.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Roaming/Profile_bak.dat"));
    first->version = 2;
    AppLifecycle::Quit();
    EXPECT_EQ(VersionOf(Open("Roaming/Profile_bak.dat")), 1);

    AppHost::CreateDefault()->Build()->RunAsync().Get();
    const auto second = Profile::Instance();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->version, 2);
    // Closing the sources cuts `second` off: Instance gives a new model, and the old one reports
    // that it was not saved.
    AppHost::StorageService().DataSources().CloseAll(false);
    EXPECT_NE(Profile::Instance(), second);
    EXPECT_FALSE(second->Save());
}

TEST_F(StorageTest, BeforeItRunsTheServiceSavesNothingAtAPauseAndRefusesItsHubWithAReason) {
    const auto service = Make<StorageServiceGeneric>();
    EXPECT_NO_THROW(service->OnAppPause());
    EXPECT_THROW(service->DataSources(), std::logic_error);
    EXPECT_THROW(service->GetDataSourceFactory(), std::logic_error);

    const StorageServiceConfig config;
    service->RunAsync(config).Get();
    EXPECT_NO_THROW(service->OnAppPause());
    // The service uses the hub from its config, the same object and not a copy.
    EXPECT_EQ(&service->DataSources(), config.dataSources.get());
}

TEST_F(StorageTest, ASaveCutOffAtAnyStepLeavesThePreviousOrTheNewVersion) {
    for (const auto mode : EnumValues<DataSourceBackupMode>()) {
        bool isSaved = false;
        // A round gives the save one more step than the round before, from 0 up, until it gets
        // through. It begins with whatever the last cut left on disk, so the saves of 1 and 2 also
        // have to cope with leftovers.
        for (int steps = 0; !isSaved; ++steps) {
            const auto source = Open("cut.dat", mode);
            Save(source, 1);
            Save(source, 2);
            storage->stepsLeft = steps;
            Errors errors;
            // If Save throws, Collect takes the exception and `isSaved` keeps its false, so the
            // loop goes on.
            AggregateException::Collect(errors, [&] { isSaved = Save(source, 3); });
            // The allowance is restored before reading, so that neither the check nor the next
            // round is cut off as well.
            storage->stepsLeft = 1000;
            EXPECT_EQ(VersionOf(Open("cut.dat", mode)), isSaved ? 3 : 2) << steps;
            // Stops the loop if the save does not get through within a plausible number of steps.
            ASSERT_LT(steps, 20);
        }
    }
}

TEST_F(StorageTest, AnUnreadableFileIsSetAsideAndNeverReplacesTheBackup) {
    Save(Open("a.dat"), 1);
    Save(Open("a.dat"), 2);
    std::ofstream(folder / "a.dat") << "garbage";
    const auto source = Open("a.dat");
    EXPECT_EQ(VersionOf(source), 1);
    EXPECT_EQ(TimesLogged("Failed to deserialize object from file"), 1);
    Save(source, 3);
    EXPECT_EQ(VersionOf(Open("a_bak.dat")), 1);
    // The damaged file is kept as it was under the new name, still the 7 bytes of "garbage".
    EXPECT_EQ(std::filesystem::file_size(folder / "a.dat.unreadable1"), 7u);

    // With no steps left, the save inside Close(true) fails. The source then stays loaded, so
    // changes in memory are not dropped along with it.
    storage->stepsLeft = 0;
    source->Close(true);
    EXPECT_TRUE(source->IsLoaded());
}

TEST_F(StorageTest, AModelComesBackEqualThroughBothSerializersInAFileAndUnderAKey) {
    auto& preferences = Platform::Services().preferences;
    // `preferences` refers to the shared services, so the store found there is kept and put back
    // at the end.
    const auto inMemory = preferences;
    preferences = std::make_shared<SqlitePreferenceStore>(folder, SqlitePreferenceStore::Survives::Crash);
    DataSourceFactory factory;
    const auto type = ModelType::Of<Profile>();
    // Makes a new source on each call, so Peek has to read the store and cannot answer from a
    // loaded model.
    const auto keyed = [&] {
        return std::static_pointer_cast<KeyValueDataSource>(factory.CreateDefaultKeyValueDataSource(type, "profile"));
    };
    std::string written;
    for (const auto& source : {factory.CreateDefaultKeyValueDataSource(type, "profile"),
                               factory.CreateDefaultFileSystemDataSource(type, folder / "p", StorageScope::Local)}) {
        source->Load();
        const auto saved = source->Model<Profile>();
        // NaN is not equal to itself, so the models are compared as JSON text below. "z" comes
        // before "a" to show that the map keeps its order of insertion.
        saved->list = {NAN};
        saved->map = {{"z", 1}, {"a", 2}};
        saved->tint = {0.5f, 0.25f, 1, 1};
        saved->bytes = {1, 128, 254, 77};
        source->Close(true);
        source->Load();
        // A different object shows that the model was read back and is not the one still in
        // memory.
        EXPECT_NE(source->Model(), saved);
        written = ToJson(*saved).Dump();
        EXPECT_EQ(ToJson(*source->Model()).Dump(), written);
    }
    // As after a restart: a new store reads prefs.db.
    preferences = nullptr;
    preferences = std::make_shared<SqlitePreferenceStore>(folder, SqlitePreferenceStore::Survives::Crash);
    EXPECT_EQ(ToJson(*keyed()->Peek()).Dump(), written);
    EXPECT_THAT(Platform::Preferences().GetString("profile"),
                HasSubstr(R"("tint":{"a":1.0,"r":0.5,"g":0.25,"b":1.0})"));

    // The null clears `bytes`, the empty object gives a new Range with 0 instead of Profile's 7,
    // and `list`, which is not mentioned, keeps its two values.
    const auto sparse =
        std::static_pointer_cast<Profile>(JsonDataSerializer().Deserialize(R"({"bytes": null, "range": {}})", type));
    EXPECT_EQ(sparse->bytes, Color32());
    EXPECT_EQ(sparse->range.high, 0);
    EXPECT_EQ(sparse->list.size(), 2u);

    // Broken text under a key makes Peek give no model rather than throw.
    Platform::Preferences().SetString("profile", "{");
    EXPECT_FALSE(keyed()->Peek());
    preferences = inMemory;
}

TEST_F(StorageTest, CutOffBsonIsAnError) {
    BsonDataSerializer serializer;
    const std::string text = serializer.Serialize(Profile());
    EXPECT_TRUE(serializer.Deserialize(text, ModelType::Of<Profile>()));
    // A cut at a multiple of four leaves whole Base64 groups around an unfinished document, while
    // the other cuts break a group. Both kinds must fail.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_ANY_THROW(serializer.Deserialize(text.substr(0, length), ModelType::Of<Profile>()));
    }
}

TEST(Base64StreamTest, FlushesDoNotChangeTheTextAndBadTextIsRefused) {
    EXPECT_EQ(Base64Stream::Encode("foob"), "Zm9vYg==");
    // A padded group may stand in the middle: "Zg==" gives "f" and "Zm8=" gives "fo".
    EXPECT_EQ(Base64Stream::Decode("Zg==Zm8="), "ffo");
    std::minstd_rand random;
    // `bytes` grows by one per round, which covers the lengths 0 to 64. The flushes fall at random
    // places, yet the text must equal that of a single Encode.
    for (std::string bytes; bytes.size() <= 64; bytes += static_cast<char>(random())) {
        MemoryStream text;
        Base64Stream encoder(text, Base64StreamMode::Encode);
        for (const char byte : bytes) {
            encoder.WriteByte(byte);
            if (random() % 2) encoder.Flush();
        }
        encoder.Dispose();
        EXPECT_EQ(text.Position(), text.Length());
        EXPECT_EQ(text.Bytes(), Base64Stream::Encode(bytes));
        EXPECT_EQ(Base64Stream::Decode(text.Bytes()), bytes);
    }
    for (const char* bad : {"====", "Z===", "Zg=v", "Zm", "Zm9v\n"}) EXPECT_ANY_THROW(Base64Stream::Decode(bad)) << bad;
}

}  // namespace

}  // namespace Inkvale::Framework
