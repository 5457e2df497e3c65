// Content packs from a folder store and from an HTTPS store on 127.0.0.1: a pack arrives whole or
// not at all, and a failure keeps the pack that was there.
#include "platform/delivery/pack_store_delivery.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/delivery/sha256.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/service_slot.hpp"
#include "support/http_pump.hpp"
#include "support/loopback_server.hpp"

namespace {

namespace fs = std::filesystem;

std::string Digest(const std::string& bytes) {
    return plat::Sha256Hex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

struct PackFile {
    std::string path;
    std::string file;
    std::string bytes;
};

// Writes a pack folder into the store; `index` rewrites what the index says of each file.
void WritePack(const fs::path& store, const std::string& name, const std::vector<PackFile>& files,
               const std::function<void(nlohmann::json&)>& index = {}) {
    nlohmann::json assets = nlohmann::json::array();
    for (const PackFile& f : files) {
        fs::create_directories((store / name / f.file).parent_path());
        std::ofstream(store / name / f.file, std::ios::binary) << f.bytes;
        assets.push_back({{"path", f.path},
                          {"file", f.file},
                          {"size", f.bytes.size()},
                          {"sha256", Digest(f.bytes)}});
    }
    nlohmann::json doc = {{"pack", name}, {"assets", assets}};
    if (index) index(doc);
    std::ofstream(store / name / "index.json") << doc.dump();
}

const std::vector<PackFile> kWeek = {
    {"Level/song", "Level/song.json", R"({"notes":[]})"},
    {"maps/song.stage", "maps/song.stage.json", "{}"},
};

plat::PackState Await(plat::PackStoreDelivery& store, plat::PackRequestId id) {
    test::PollServicesUntil([&] {
        store.Poll();
        return store.State(id).IsDone();
    });
    return store.State(id);
}

// Every entry under the data folder, temporary ones included.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root))
        names.push_back(fs::relative(e.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> kInstalled = {"packs",
                                             "packs/week7",
                                             "packs/week7/Level",
                                             "packs/week7/Level/song.json",
                                             "packs/week7/index.json",
                                             "packs/week7/maps",
                                             "packs/week7/maps/song.stage.json"};

TEST(PackStoreDelivery, AFolderStoreDeliversAWholeCheckedPack) {
    plat::TemporaryDataFolder store;  // a folder of its own; the data folder is installed last
    plat::TemporaryDataFolder data;
    WritePack(store.Root(), "week7", kWeek);
    plat::PackStoreDelivery delivery(store.Root().string());
    const auto id = delivery.RetrievePack("week7");
    std::vector<float> progress;
    while (!delivery.State(id).IsDone()) {
        delivery.Poll();
        progress.push_back(delivery.State(id).progress);
    }
    EXPECT_EQ(delivery.State(id).status, plat::PackStatus::Completed);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(Tree(data.Root()), kInstalled);
    auto bundle = delivery.TakeBundle(id);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->AssetPaths(), (std::vector<std::string>{"Level/song", "maps/song.stage"}));
    const auto bytes = bundle->ReadBytes("Level/song");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kWeek[0].bytes);
}

TEST(PackStoreDelivery, ABadPackFailsAndKeepsThePackThatWasThere) {
    plat::TemporaryDataFolder store;  // a folder of its own; the data folder is installed last
    plat::TemporaryDataFolder data;
    WritePack(store.Root(), "week7", kWeek);
    {
        plat::PackStoreDelivery delivery(store.Root().string());
        ASSERT_EQ(Await(delivery, delivery.RetrievePack("week7")).status,
                  plat::PackStatus::Completed);
    }
    const struct {
        const char* name;
        std::string pack;
        std::function<void(nlohmann::json&)> index;
        plat::PackError error;
    } rows[] = {
        {"no such pack", "week9", {}, plat::PackError::PackNotFound},
        {"a name that is a path", "../week7", {}, plat::PackError::PackNotFound},
        {"a file whose digest differs", "week7",
         [](nlohmann::json& d) { d["assets"][1]["sha256"] = std::string(64, 'a'); },
         plat::PackError::Damaged},
        {"a file whose size differs", "week7",
         [](nlohmann::json& d) { d["assets"][0]["size"] = 3; }, plat::PackError::Damaged},
        {"a file outside the pack", "week7",
         [](nlohmann::json& d) { d["assets"][0]["file"] = "../../escape.json"; },
         plat::PackError::Damaged},
        {"an index for another pack", "week7", [](nlohmann::json& d) { d["pack"] = "week8"; },
         plat::PackError::Damaged},
        {"an index that is not an index", "week7",
         [](nlohmann::json& d) {
             d = nlohmann::json::array({1, 2});
         },
         plat::PackError::Damaged},
        {"an index member of the wrong type", "week7",
         [](nlohmann::json& d) { d["assets"][0]["file"] = 12; }, plat::PackError::Damaged},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WritePack(store.Root(), "week7", kWeek, row.index);
        plat::PackStoreDelivery delivery(store.Root().string());
        eng::LogCapture log;
        const plat::PackState state = Await(delivery, delivery.RetrievePack(row.pack));
        EXPECT_EQ(state.status, plat::PackStatus::Failed);
        EXPECT_EQ(state.error, row.error);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Packs ::"));
        EXPECT_EQ(Tree(data.Root()), kInstalled) << "nothing half-written, the old pack kept";
        EXPECT_FALSE(fs::exists(store.Root().parent_path() / "escape.json"));
    }
}

TEST(PackStoreDelivery, AnHttpsStoreDeliversAPackAndEachNetworkFailureLeavesNoPartialPack) {
    plat::TemporaryDataFolder store;  // a folder of its own; the data folder is installed last
    plat::TemporaryDataFolder data;
    WritePack(store.Root(), "week7", kWeek);
    // The stalling file is not in the folder, so the route below answers for it.
    WritePack(store.Root(), "stalls", {{"Level/slow", "Level/slow.json", "{}"}});
    fs::remove(store.Root() / "stalls/Level/slow.json");
    test::LoopbackServer https;
    https.AddStandardRoutes();
    https.Routes().Get("/packs/stalls/Level/slow.json", [&](const httplib::Request&,
                                                            httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [&](std::size_t, httplib::DataSink&) {
            while (!https.Stopping())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
        });
    });
    https.Routes().set_mount_point("/packs", store.Root().string());
    https.Start();
    test::LoopbackServer untrusted{test::Scheme::Https, test::UntrustedCertificate()};
    untrusted.Routes().set_mount_point("/packs", store.Root().string());
    untrusted.Start();
    plat::ScopedInstall<plat::CurlHttpClient> client(plat::InstallHttp, test::TestClientOptions());

    const struct {
        const char* name;
        std::string store;
        std::string pack;
        plat::PackError error;
    } rows[] = {
        {"good pack", https.Url("/packs"), "week7", plat::PackError::None},
        {"404", https.Url("/packs"), "week9", plat::PackError::PackNotFound},
        {"a file that stalls past the timeout", https.Url("/packs"), "stalls",
         plat::PackError::NetworkError},
        {"bad certificate", untrusted.Url("/packs"), "week7", plat::PackError::NetworkError},
        {"connection refused", test::RefusedUrl("/packs"), "week7", plat::PackError::NetworkError},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(data.Root() / "packs");
        plat::PackStoreDelivery delivery(row.store);
        const plat::PackState state = Await(delivery, delivery.RetrievePack(row.pack));
        EXPECT_EQ(state.error, row.error);
        if (row.error == plat::PackError::None) {
            EXPECT_EQ(Tree(data.Root()), kInstalled);
        } else {
            EXPECT_EQ(state.status, plat::PackStatus::Failed);
            EXPECT_TRUE(!fs::exists(data.Root() / "packs") || fs::is_empty(data.Root() / "packs"))
                << "no partial pack";
        }
    }
}

}  // namespace
