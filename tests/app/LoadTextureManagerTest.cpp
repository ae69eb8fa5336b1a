// Downloaded pictures: sized from their header, cached by name, and a body that is no picture or
// a failed download leaves the image as it was.
#include "app/Assets/LoadTextureManager.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

// Builds the first 29 bytes of a PNG: the signature, then the length, type and fields of the IHDR
// chunk. There is no checksum and no pixel data, so a size can come from the header alone.
std::string PngBytes(std::uint8_t width, std::uint8_t height) {
    std::string b = "\x89PNG\r\n\x1A\n";
    // The length is passed because the text begins with zero bytes; taken as a plain C string it
    // would be empty. The chunk length is 0x0D, that is 13 bytes: width, height and five
    // single-byte fields.
    b += std::string("\0\0\0\x0DIHDR", 8);
    // PNG stores sizes as four bytes, highest first, so three zeros and one byte cover 0 to 255:
    // 64 becomes 00 00 00 40.
    b += std::string("\0\0\0", 3) + char(width) + std::string("\0\0\0", 3) + char(height);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

class LoadTextureManagerTest : public testing::Test {
protected:
    LoadTextureManagerTest() {
        GData::Reset();
        Platform::HeadlessDeviceSettings device;
        device.VersionCode = "321";
        m_Http = std::make_shared<Platform::ScriptedHttpClient>();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device),
                                   std::make_shared<Platform::MemoryPreferences>(), m_Http, nullptr});
        PlatformNative::SetInstance(nullptr);
        m_Manager = &m_Scene.createObject("Root").addComponent<LoadTextureManager>();
        m_Manager->m_TextureSource = LoadTextureManager::TextureSource::Url;
        m_Manager->m_Url = "http://pictures/{0}/Texture/";
        m_Image = &m_Scene.createObject("Image").addComponent<Engine::Image>();
        m_Clock.frames(1);
    }
    ~LoadTextureManagerTest() override {
        PlatformServices::Install({});
        PlatformNative::SetInstance(nullptr);
    }

    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    void SetAndWait(const std::string& name) {
        auto routine = m_Manager->SetImage(m_Image, name);
        ASSERT_TRUE(m_Clock.runUntil([&] { return !routine.isRunning(); }, 20));
    }

    // Must stay ahead of m_Clock, which is built from it, since members are initialised in the
    // order of declaration.
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene};
    std::shared_ptr<Platform::ScriptedHttpClient> m_Http;
    LoadTextureManager* m_Manager = nullptr;
    Engine::Image* m_Image = nullptr;
};

TEST_F(LoadTextureManagerTest, APictureIsSizedFromItsHeaderCachedAndSetAtOnceTheNextTime) {
    // Scripted without a query, although the request that is sent carries "?v=" and a value.
    m_Http->Script("http://pictures/321/Texture/Banner/b1.png", Platform::ScriptedHttpClient::Ok(PngBytes(64, 32)));
    SetAndWait("Banner/b1.png");
    ASSERT_NE(m_Image->sprite, nullptr);
    EXPECT_EQ(m_Image->sprite->nativeSize().x, 64.0f);
    EXPECT_EQ(m_Image->sprite->nativeSize().y, 32.0f);
    ASSERT_EQ(m_Http->Sent().size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the beginning of the
    // address and leaves the value after "v=" open.
    EXPECT_EQ(m_Http->Sent()[0].Url.rfind("http://pictures/321/Texture/Banner/b1.png?v=", 0), 0u);

    Engine::Image& other = m_Scene.createObject("Other").addComponent<Engine::Image>();
    // A routine that is already over when it is returned means the picture came from the cache: no
    // frame passes, the sprite object is the same and no second request is sent.
    EXPECT_FALSE(m_Manager->SetImage(&other, "Banner/b1.png").isRunning());
    EXPECT_EQ(other.sprite, m_Image->sprite);
    EXPECT_EQ(m_Http->Sent().size(), 1u);
}

TEST_F(LoadTextureManagerTest, ABodyThatIsNoPictureOrAFailedDownloadLeavesTheImageAsItWas) {
    const auto before = std::make_shared<Engine::Sprite>("placeholder");
    m_Image->sprite = before;
    // This download succeeds as far as HTTP goes, so only the look at the body can turn it down;
    // the next one fails by its status.
    m_Http->Script("http://pictures/321/Texture/DrawCard/page.png",
                   Platform::ScriptedHttpClient::Ok("<html>moved</html>"));
    Platform::HttpResponse missing;
    missing.StatusCode = 404;
    m_Http->Script("http://pictures/321/Texture/DrawCard/gone.png", missing);

    Engine::ScopedConsoleCapture console;
    SetAndWait("DrawCard/page.png");
    SetAndWait("DrawCard/gone.png");
    EXPECT_EQ(m_Image->sprite, before);
    EXPECT_EQ(m_Manager->Cached("DrawCard/page.png"), nullptr);
    EXPECT_TRUE(console.contains("Not a picture: DrawCard/page.png"));
}

TEST_F(LoadTextureManagerTest, ANameThatIsNoPlainTokenShowsNoPictureAndFetchesNothing) {
    // Also taken: a name with dots inside it.
    for (const char* name : {"Banner/b.1.png", "LoginGift/day_1.png"})
        EXPECT_TRUE(LoadTextureManager::IsPictureName(name));
    LogCapture log;
    m_Image->sprite = std::make_shared<Engine::Sprite>("shown before");
    // Each name departs from "folder/file" in its own way: climbing out with dots, a further slash
    // or backslash, an empty file name, a colon, a query, or a folder that is not accepted.
    for (const char* name : {"Banner/../../secret.png", "Banner/sub/b1.png", "Banner/sub\\b1.png", "Banner/",
                             "Banner/http:x.png", "Banner/b1.png?v=1", "Other/b1.png", "../Banner/b1.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadTextureManager::IsPictureName(name));
        m_Manager->PreLoadImage(name);
        EXPECT_FALSE(m_Manager->SetImage(m_Image, name).isRunning());
        // A refused name clears the image, unlike a failed download, which leaves the old picture
        // standing.
        EXPECT_EQ(m_Image->sprite, nullptr);
        EXPECT_EQ(m_Manager->Cached(name), nullptr);
        EXPECT_TRUE(log.Contains(name));
        // Put back so that the next name again has a picture to clear.
        m_Image->sprite = std::make_shared<Engine::Sprite>("shown before");
    }
    // A request put off to a later frame would show up here, before the list of sent requests is
    // checked.
    m_Clock.frames(2);
    EXPECT_TRUE(m_Http->Sent().empty());
    EXPECT_FALSE(m_Manager->IsLoading());
}

TEST_F(LoadTextureManagerTest, APictureServerAddressWithoutAPlaceholderLeavesTheVersionOut) {
    // Without a {0} there is nowhere to put the version code 321, and the address is used as it
    // stands.
    m_Manager->m_Url = "http://pictures/Texture/";
    EXPECT_EQ(m_Manager->LoadPath(), "http://pictures/Texture/");
}

}  // namespace
}  // namespace Velmo::Testing
