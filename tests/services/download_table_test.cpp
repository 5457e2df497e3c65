// Downloads into the data folder against real servers on 127.0.0.1: each row of the network
// table either stores the whole file or stores nothing and keeps what was there.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/service_slot.hpp"
#include "services/image_downloader.hpp"
#include "support/http_pump.hpp"
#include "support/loopback_server.hpp"

namespace br {
namespace {

// Neither JSON nor a picture, so it cannot be mistaken for anything a download stores.
constexpr const char* kOldFile = "earlier";

// The servers belong to the base class, so they exist before the client is installed and outlast
// it.
struct Network : test::NetworkTable {
    plat::ScopedInstall<plat::CurlHttpClient> client{plat::InstallHttp, test::TestClientOptions()};
};

// Every entry of the folder, temporary files of unfinished writes included.
std::vector<std::string> Entries(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no set order, so they are sorted to allow a plain
    // comparison.
    std::sort(names.begin(), names.end());
    return names;
}

// Downloads to `name`, over a file that holds kOldFile; true when the callback ran.
bool DownloadOver(const std::string& url, const std::string& name, std::string_view kind) {
    // Written anew for each call, so that every row starts from the same content and a failure has
    // something to preserve.
    EXPECT_TRUE(plat::Data().WriteText(name, kOldFile));
    std::optional<bool> stored;
    // The last argument, false, lets the download replace the file that was just written; the
    // short form tested further down leaves an existing file alone.
    const plat::HttpRequestId id = ImageDownloader::download(
        url, name, kind, [&](bool ok) { stored = ok; }, false);
    // An id of 0 means the address was refused and no request was started.
    EXPECT_NE(id, 0u);
    // The download is finished once the client no longer holds it: poll until its callback ran
    // or a failure was logged.
    eng::LogCapture log;
    test::PollServicesUntil([&] { return stored || log.Contains("Download failed"); });
    // A failed download does not run the callback, so a value that was never set counts as not
    // stored.
    return stored.value_or(false);
}

TEST(Downloads, EachRowOfTheNetworkTableStoresAWholeFileOrNothing) {
    Network net;
    plat::TemporaryDataFolder folder;
    // The kind decides what is checked before storing: an image has to decode, while JSON is
    // stored as it came.
    struct Row {
        const char* name;
        std::string url;
        std::string_view kind;
        bool stored;
    };
    // The good picture and the bad certificate rows ask for the same path, so the certificate is
    // what makes the difference between them.
    const Row rows[] = {
        {"good picture", net.https.Url("/picture"), ImageDownloader::kImage, true},
        {"good reply", net.https.Url("/good"), ImageDownloader::kJson, true},
        {"404", net.https.Url("/missing"), ImageDownloader::kJson, false},
        {"500", net.https.Url("/broken"), ImageDownloader::kJson, false},
        {"truncated body", net.https.Url("/truncated"), ImageDownloader::kJson, false},
        {"stalls past the timeout", net.https.Url("/stall"), ImageDownloader::kJson, false},
        {"a picture that is not a picture", net.https.Url("/not-a-picture"),
         ImageDownloader::kImage, false},
        {"bad certificate", net.untrusted.Url("/picture"), ImageDownloader::kImage, false},
        {"redirect to http", net.https.Url("/to-http"), ImageDownloader::kJson, false},
        {"connection refused", test::RefusedUrl("/picture"), ImageDownloader::kImage, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One name serves all rows, so the folder must hold exactly one entry each time; a
        // temporary file left by any row would show up at once.
        const std::string name = "slot";
        EXPECT_EQ(DownloadOver(row.url, name, row.kind), row.stored);
        EXPECT_EQ(Entries(folder.Root()), std::vector<std::string>{name}) << "no partial file";
        const auto text = plat::Data().ReadText(name);
        if (!row.stored) {
            EXPECT_EQ(text, kOldFile) << "a failure keeps the earlier file";
        } else if (row.kind == ImageDownloader::kJson) {
            EXPECT_EQ(text, R"({"ok":true})") << "stored as the bytes came";
        } else {
            // Reading the file back through loadSprite shows that what was stored is a whole
            // picture, 4 by 2 pixels.
            const auto sprite = ImageDownloader::loadSprite(name);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->texture->Width(), 4);
            EXPECT_EQ(sprite->texture->Height(), 2);
        }
    }
}

TEST(Downloads, TheShortFormKeepsAnExistingFileAndOtherKindsStoreNothing) {
    Network net;
    plat::TemporaryDataFolder folder;
    ASSERT_TRUE(plat::Data().WriteText("kept.json", kOldFile));
    ImageDownloader::download(net.https.Url("/good"), "kept.json", ImageDownloader::kJson);
    // The request for kept.json gives no sign when it is skipped, so this second file is what the
    // test waits for.
    ImageDownloader::download(net.https.Url("/good"), "fresh.json", ImageDownloader::kJson);
    ASSERT_TRUE(test::PollServicesUntil([] { return plat::Data().Exists("fresh.json"); }));
    EXPECT_EQ(plat::Data().ReadText("kept.json"), kOldFile);

    bool called = false;
    // For a kind that is neither image nor JSON the callback still has to report true, or the wait
    // below would not end. True therefore does not prove that a file was written.
    ImageDownloader::download(net.https.Url("/good"), "other", "text",
                              [&](bool ok) { called = ok; });
    ASSERT_TRUE(test::PollServicesUntil([&] { return called; }));
    EXPECT_FALSE(plat::Data().Exists("other"));
}

TEST(Downloads, RefusesAddressesThatAreNotWebLinksAndNamesOutsideTheFolder) {
    Network net;
    plat::TemporaryDataFolder folder;
    eng::LogCapture log;
    EXPECT_EQ(
        ImageDownloader::download("file:///etc/hostname", "x", ImageDownloader::kJson, [](bool) {}),
        0u);
    // The name climbs one level out of the data folder. The last check of this test looks in the
    // parent folder, where such a file would land.
    const plat::DataPath outside("", "../escape.json");
    bool called = false;
    ImageDownloader::download(net.https.Url("/good"), outside, ImageDownloader::kJson,
                              [&](bool) { called = true; });
    test::PollServicesUntil([&] { return log.Contains("refused"); });
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(folder.Root().parent_path() / "escape.json"));
}

TEST(Downloads, PicturesReadBackOnlyWhenTheyArePictures) {
    plat::TemporaryDataFolder folder;
    const std::string png = test::SmallPng();
    ASSERT_TRUE(plat::Data().WriteText("pic", png));
    // Empty, undecodable and missing files all have to end the same way, with no sprite.
    ASSERT_TRUE(plat::Data().WriteText("empty", ""));
    ASSERT_TRUE(plat::Data().WriteText("junk", "not a picture"));
    eng::LogCapture log;
    const auto sprite = ImageDownloader::loadSprite("pic");
    ASSERT_TRUE(sprite);
    // The sprite spans the full width of 4 and has its pivot in the middle.
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->rect.width, 4.0f);
    EXPECT_FALSE(ImageDownloader::loadSprite("empty"));
    EXPECT_FALSE(ImageDownloader::loadSprite("junk"));
    EXPECT_FALSE(ImageDownloader::loadSprite("missing"));

    eng::World world;
    auto* image = world.CreateObject("image")->AddComponent<eng::ui::Image>();
    // The leading slash is accepted and still finds the file stored as "pic".
    EXPECT_TRUE(ImageDownloader::loadImage(*image, "/pic"));
    EXPECT_TRUE(image->GetSprite());
    auto* untouched = world.CreateObject("untouched")->AddComponent<eng::ui::Image>();
    // When the file does not decode, the call returns false and the image is left without a
    // sprite.
    EXPECT_FALSE(ImageDownloader::loadImage(*untouched, "/junk"));
    EXPECT_FALSE(untouched->GetSprite());
}

TEST(Downloads, APictureFetchedIntoMemoryArrivesOnlyWhenItDecodes) {
    Network net;
    std::shared_ptr<eng::Texture> good;
    int junkCalls = 0;
    // Nothing is written to the data folder here; the decoded texture goes straight to the
    // callback.
    ImageDownloader::LoadImgFromURL(net.https.Url("/picture"),
                                    [&](std::shared_ptr<eng::Texture> t) { good = std::move(t); });
    eng::LogCapture log;
    ImageDownloader::LoadImgFromURL(net.https.Url("/not-a-picture"),
                                    [&](std::shared_ptr<eng::Texture>) { ++junkCalls; });
    // The two requests run side by side and may end in either order. The bad one does not call
    // back, so its log line marks its end, and waiting for both makes the count of zero below
    // meaningful.
    ASSERT_TRUE(
        test::PollServicesUntil([&] { return good && log.Contains("could not be decoded"); }));
    EXPECT_EQ(good->Width(), 4);
    EXPECT_EQ(junkCalls, 0);
}

}  // namespace
}  // namespace br
