/*
 * Checks how a file-backed data source keeps a small model on disk: which paths it uses, how a
 * save turns the old version into a backup, what a load falls back to, and which files are set
 * aside or deleted. The fixture's helpers make a new source over one shared storage, load it,
 * change the model and save it; a second source on the same path then reads the result, so the
 * answer comes from the disk and not from memory. The last two cases use the plain file system
 * storage directly and the factory behind a running host.
 */
#include <fstream>

#include "engine/base/Fields.h"
#include "foundation/FoundationTest.h"
#include "framework/host/AppHost.h"
#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/files/CommonFileSystemStorage.h"
#include "framework/storage/files/FileSystemDataSource.h"
#include "framework/storage/serializers/BsonDataSerializer.h"
#include "framework/storage/serializers/JsonDataSerializer.h"
#include "platform/Platform.h"

namespace Inkvale::Framework {

namespace {

using enum DataSourceFileKind;
using namespace std::literals;
using Path = std::filesystem::path;

// The single field defaults to 0 and no test stores 0, so a level of 0 after a load means that
// nothing was read.
struct Settings : DataModel {
    static constexpr std::string_view ModelName = "Settings";

    void Fields(FieldVisitor& visit) override { visit("level", level); }

    int level = 0;
};

/// The real file system under a fixed folder, which notes each scope that it is asked for; `failsOpening` makes a file
/// of that name fail to open, as a passing fault of the device would.
struct Storage final : CommonFileSystemStorage {
    explicit Storage(Path root) : root(root) {}

    // The scope's name becomes the folder, so Roaming ends up in the fixture's `roaming` folder.
    // The note in `asked` lets a test tell that a rooted path did not get here.
    Path GetRootPath(StorageScope scope) override {
        asked.push_back(scope);
        return root / EnumName(scope);
    }
    // Compares the last part of the path alone, so the folder does not matter. The file on disk
    // stays whole, which sets this fault apart from damaged contents.
    std::unique_ptr<Stream> OpenFile(const Path& path) override {
        if (path.filename() == failsOpening) throw IoException("busy");
        return CommonFileSystemStorage::OpenFile(path);
    }

    Path root;
    std::vector<StorageScope> asked;
    std::string failsOpening;
};

/// Offers neither form.
struct Mute final : ISerializer {};

class FileSystemDataSourceTest : public FoundationTest {
protected:
    // Gives a new, unloaded source per call. A null serializer means BSON, and the scope is fixed
    // to Roaming.
    std::shared_ptr<FileSystemDataSource> Source(Path path = "Settings.dat",
                                                 DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy,
                                                 std::shared_ptr<ISerializer> serializer = nullptr) {
        return Make<FileSystemDataSource>(ModelType::Of<Settings>(), path, storage,
                                          serializer ? serializer : std::make_shared<BsonDataSerializer>(),
                                          StorageScope::Roaming, mode);
    }

    // Load leaves an already loaded model alone, so callers pass a new Source() when they want the
    // stored value.
    static int LevelIn(const std::shared_ptr<FileSystemDataSource>& source) {
        source->Load();
        return source->Model<Settings>()->level;
    }

    // Loads first so that there is a model to change. A source that is already loaded keeps its
    // model, along with what it remembers about files it failed to read.
    static bool Save(const std::shared_ptr<FileSystemDataSource>& source, int level) {
        source->Load();
        source->Model<Settings>()->level = level;
        return source->Save();
    }

    // The temporary stream is closed at the end of the statement, so the bytes are there for the
    // next line to read. The folder must already exist: an ofstream does not create it and would
    // fail silently.
    static void Write(const Path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

    Path roaming = Platform::Folders().persistentData / "Roaming";
    std::shared_ptr<Storage> storage = std::make_shared<Storage>(Platform::Folders().persistentData);
};

TEST_F(FileSystemDataSourceTest, TheBackupAndTheScratchFileAreSiblingsOfTheActualFile) {
    // `files` is indexed by the value of the file kind, so its order has to be actual, backup,
    // scratch.
    struct Row {
        Path path;
        DataSourceBackupMode mode;
        std::array<Path, 3> files;
    };
    using enum DataSourceBackupMode;
    // The suffix goes before the extension, or at the end when there is none. With backups
    // disabled the three kinds share one path. The unknown mode 5 still yields the sibling paths
    // and is refused later, by IsExists.
    const std::vector<Row> rows{
        {"Settings.dat", KeepPreviousCopy, {"Settings.dat", "Settings_bak.dat", "Settings_tmp.dat"}},
        {"deep/profile", KeepPreviousCopy, {"deep/profile", "deep/profile_bak", "deep/profile_tmp"}},
        {"Settings.dat", Disabled, {"Settings.dat", "Settings.dat", "Settings.dat"}},
        {"Settings.dat", DataSourceBackupMode{5}, {"Settings.dat", "Settings_bak.dat", "Settings_tmp.dat"}},
    };
    for (const Row& row : rows) {
        const auto source = Source(row.path, row.mode);
        for (const auto kind : {Actual, Backup, Temp})
            EXPECT_EQ(source->GetAbsolutePath(kind), roaming / row.files[static_cast<int>(kind)]) << row.path;
    }
    EXPECT_THROW(Source()->GetAbsolutePath(DataSourceFileKind{3}), NotSupportedException);
    try {
        Source("Settings.dat", DataSourceBackupMode{5})->IsExists();
        ADD_FAILURE() << "an unknown mode was used";
    } catch (const NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Backup mode '5' is not supported.");
    }

    // A rooted path is used as it stands, and no folder is asked for.
    storage->asked.clear();
    const Path rooted = Platform::Folders().persistentData / "elsewhere.dat";
    EXPECT_EQ(Source(rooted)->GetAbsolutePath(Backup), Platform::Folders().persistentData / "elsewhere_bak.dat");
    EXPECT_TRUE(Save(Source(rooted), 1));
    EXPECT_TRUE(storage->asked.empty());

    for (const auto& [path, name] : {std::pair<Path, std::string>{" ", "path"}, {"", "path"}}) {
        EXPECT_THROW(Source(path), ArgumentNullException) << name;
    }
    EXPECT_THROW(
        Make<FileSystemDataSource>(ModelType::Of<Settings>(), "a", nullptr, std::make_shared<BsonDataSerializer>(),
                                   StorageScope::Roaming, DataSourceBackupMode::Disabled),
        ArgumentNullException);
}

TEST_F(FileSystemDataSourceTest, EachSaveKeepsThePreviousVersionAsTheBackup) {
    const auto source = Source();
    EXPECT_FALSE(source->IsExists());
    EXPECT_TRUE(Save(source, 1));
    EXPECT_TRUE(source->Exists(Actual));
    // The first save has no earlier version to keep, so it leaves no backup, and a finished save
    // leaves no scratch file.
    EXPECT_FALSE(source->Exists(Backup) || source->Exists(Temp));
    EXPECT_TRUE(Save(source, 2));
    // Opens the backup as a source of its own, with backups disabled so that it has no siblings to
    // fall back to.
    EXPECT_EQ(LevelIn(Source("Settings_bak.dat", DataSourceBackupMode::Disabled)), 1);

    // Without its actual file the source still exists, and reads the backup.
    std::filesystem::remove(roaming / "Settings.dat");
    EXPECT_TRUE(Source()->IsExists());
    EXPECT_EQ(LevelIn(Source()), 1);

    // A scratch file left by a cut-off save is never read, even when it is the newest.
    EXPECT_TRUE(Save(Source(), 3));
    std::filesystem::copy_file(roaming / "Settings.dat", roaming / "Settings_tmp.dat");
    // Gives the scratch file a level of its own, so that 9 can be told apart from the actual
    // file's 3 and the backup's 1.
    Save(Source("Settings_tmp.dat", DataSourceBackupMode::Disabled), 9);
    EXPECT_EQ(LevelIn(Source()), 3);
    const auto peeked = Source()->Peek(Backup);
    EXPECT_EQ(std::static_pointer_cast<Settings>(peeked)->level, 1);
    EXPECT_FALSE(peeked->IsHeld());
    EXPECT_EQ(std::static_pointer_cast<Settings>(Source()->Peek(Temp))->level, 9);

    source->Delete();
    EXPECT_FALSE(source->IsExists() || source->Exists(Temp));
    EXPECT_TRUE(source->IsLoaded());
    // Delete removes the files but not the model in memory. `source` still holds the 2 from its
    // own last save, not the 3 or 9 that other sources wrote.
    EXPECT_TRUE(source->Save());
    EXPECT_EQ(LevelIn(Source()), 2);
}

TEST_F(FileSystemDataSourceTest, WithoutBackupsOnlyTheActualFileIsKeptAndDeleted) {
    const auto source = Source("Settings.dat", DataSourceBackupMode::Disabled);
    Save(source, 1);
    Save(source, 2);
    EXPECT_FALSE(std::filesystem::exists(roaming / "Settings_bak.dat"));
    // Planted by hand, to show that Delete leaves alone a name that this mode does not use.
    Write(roaming / "Settings_bak.dat", "x");
    source->Delete();
    EXPECT_FALSE(source->IsExists());
    EXPECT_TRUE(std::filesystem::exists(roaming / "Settings_bak.dat"));
}

/// Whether damaged or only unreadable for a moment, a file that failed to load never replaces the good backup.
TEST_F(FileSystemDataSourceTest, AFileThatCannotBeReadFallsBackToTheBackupAndIsSetAsideBeforeTheNextSave) {
    Save(Source(), 1);
    Save(Source(), 2);
    // Both rounds start with a readable backup of level 1. In the first the actual file is
    // overwritten with garbage; in the second it is whole and holds the 5 saved by the first, but
    // cannot be opened.
    for (const bool isDamaged : {true, false}) {
        if (isDamaged) {
            // The sv suffix keeps the zero bytes, at which a plain literal would end. That makes 4
            // + 7 = 11 bytes, the size checked on the set-aside file at the end.
            Write(roaming / "Settings.dat", "\x10\0\0\0garbage"sv);
        } else {
            storage->failsOpening = "Settings.dat";
        }
        const auto source = Source();
        EXPECT_EQ(LevelIn(source), 1);
        // The fault is lifted before the save, yet the source must still remember that it did not
        // read this file. Otherwise the file would become the backup and level 1 would be lost.
        storage->failsOpening.clear();
        EXPECT_EQ(TimesLogged(fmt::format("Failed to {} file '{}'. See below for details.",
                                          isDamaged ? "deserialize object from" : "load",
                                          (roaming / "Settings.dat").string())),
                  1);
        Save(source, 5);
        EXPECT_EQ(LevelIn(Source()), 5);
        EXPECT_EQ(LevelIn(Source("Settings_bak.dat", DataSourceBackupMode::Disabled)), 1);
        // The count adds up over the rounds, with one move in each.
        EXPECT_EQ(TimesLogged("was moved to"), isDamaged ? 1 : 2);
    }
    EXPECT_EQ(std::filesystem::file_size(roaming / "Settings.dat.unreadable1"), 11u);
    EXPECT_TRUE(std::filesystem::exists(roaming / "Settings.dat.unreadable2"));
}

TEST_F(FileSystemDataSourceTest, NothingReadableLoadsDefaultsAndKeepsTheFilesForLater) {
    // No save has created the folder yet, and Write needs it.
    std::filesystem::create_directories(roaming);
    Write(roaming / "Settings.dat", "");
    Write(roaming / "Settings_bak.dat", "{");
    const auto source = Source();
    EXPECT_EQ(LevelIn(source), 0);
    EXPECT_TRUE(source->IsExists());
    // Both files are moved out of the way under numbered names. Neither was readable, so there is
    // no good version to keep and no backup afterwards.
    EXPECT_TRUE(Save(source, 1));
    EXPECT_TRUE(std::filesystem::exists(roaming / "Settings.dat.unreadable1"));
    EXPECT_TRUE(std::filesystem::exists(roaming / "Settings_bak.dat.unreadable1"));
    EXPECT_FALSE(source->Exists(Backup));
}

TEST_F(FileSystemDataSourceTest, AStringSerializerWritesUtf8TextAndReadsPastAByteOrderMark) {
    const auto source = Source("Settings.json", DataSourceBackupMode::Disabled, std::make_shared<JsonDataSerializer>());
    Save(source, 4);
    // Read as raw bytes, so that a byte order mark or added white space would show in the
    // comparison.
    std::ifstream file(roaming / "Settings.json", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), R"({"level":4})");
    Write(roaming / "Settings.json", "\xEF\xBB\xBF{\"level\": 6}");
    EXPECT_EQ(LevelIn(Source("Settings.json", DataSourceBackupMode::Disabled, std::make_shared<JsonDataSerializer>())),
              6);

    const auto mute = Source("Settings.dat", DataSourceBackupMode::KeepPreviousCopy, std::make_shared<Mute>());
    // Save reports false instead of throwing and leaves no file behind. The message is logged
    // once, although the helper calls Load before Save.
    EXPECT_FALSE(Save(mute, 1));
    EXPECT_FALSE(mute->IsExists());
    EXPECT_EQ(TimesLogged("Unsupported serializer type: Framework::Mute"), 1);
}

TEST_F(FileSystemDataSourceTest, TheFileSystemRefusesToCopyOrMoveOverAFile) {
    CommonFileSystemStorage files;
    const Path folder = Platform::Folders().persistentData;
    files.CreateDirectory(folder / "a/b");
    EXPECT_TRUE(files.DirectoryExists(folder / "a/b"));
    Write(folder / "a/one", "1");
    Write(folder / "a/two", "2");
    // The two refusals differ in type: the move throws the framework's IoException, while the copy
    // lets the standard library's error through.
    EXPECT_THROW(files.MoveFile(folder / "a/one", folder / "a/two"), IoException);
    EXPECT_THROW(files.CopyFile(folder / "a/one", folder / "a/two"), std::filesystem::filesystem_error);
    EXPECT_TRUE(files.FileExists(folder / "a/one"));
    files.ReplaceFile(folder / "a/one", folder / "a/two");
    EXPECT_FALSE(files.FileExists(folder / "a/one"));
    EXPECT_EQ(files.OpenFile(folder / "a/two")->ReadToEnd(), "1");
    // The replace has moved `one` away, so this deletes a file that is not there, which is
    // allowed, while opening it is an error.
    EXPECT_NO_THROW(files.DeleteFile(folder / "a/one"));
    EXPECT_THROW(files.OpenFile(folder / "a/one"), IoException);
    files.DeleteDirectory(folder / "a");
    EXPECT_FALSE(files.DirectoryExists(folder / "a"));
}

TEST_F(FileSystemDataSourceTest, TheDefaultSourceIsABsonFileInTheRoamingFolder) {
    AppHost::CreateDefault()->Build()->RunAsync().Get();
    DataSourceFactory factory;
    const auto source =
        std::dynamic_pointer_cast<FileSystemDataSource>(factory.CreateDefaultDataSource(ModelType::Of<Settings>()));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Identifier(), "Settings");
    EXPECT_EQ(source->GetAbsolutePath(Actual), roaming / "Settings.dat");
    // A source made directly by the factory is not added to the service's collection.
    EXPECT_EQ(AppHost::StorageService().DataSources().Count(), 0);
    source->Load();
    source->Model<Settings>()->level = 3;
    EXPECT_TRUE(source->Save());
    // The file's bytes parse as BSON as they are, without the Base64 text that the serializer's
    // string form has.
    std::ifstream file(roaming / "Settings.dat", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(Json::FromBson(bytes).Dump(), R"({"level":3})");

    const auto named =
        factory.CreateDefaultFileSystemDataSource(ModelType::Of<Settings>(), "a/b.bin", StorageScope::Local, "Named");
    EXPECT_EQ(named->Identifier(), "Named");
    EXPECT_EQ(std::dynamic_pointer_cast<FileSystemDataSource>(named)->GetAbsolutePath(Backup),
              Platform::Folders().persistentData / "Local/a/b_bak.bin");
}

}  // namespace

}  // namespace Inkvale::Framework
