#include "platform/Device/HeadlessDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmo::Platform {
namespace {

using ::testing::HasSubstr;

TEST(HeadlessDeviceTest, SettingsFillTheDeviceIdentity) {
    const HeadlessDevice device(HeadlessDeviceSettings::FromJson(
        R"({"VersionCode": "1042", "VersionName": "1.4.2", "DeviceId": "abc", "Platform": "Android",
            "OperatingSystem": "Android OS 13", "DeviceModel": "Pixel"})"));
    EXPECT_EQ(device.VersionCode(), "1042");
    EXPECT_EQ(device.VersionName(), "1.4.2");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "abc");
    EXPECT_EQ(device.Platform(), RuntimePlatform::Android);
    EXPECT_EQ(device.OperatingSystem(), "Android OS 13");
    EXPECT_EQ(device.DeviceModel(), "Pixel");

    const HeadlessDevice defaults(HeadlessDeviceSettings::FromJson("{}"));
    EXPECT_EQ(defaults.VersionCode(), "");
    EXPECT_EQ(defaults.Platform(), RuntimePlatform::LinuxPlayer);
}

TEST(HeadlessDeviceTest, SettingsOfTheWrongFormAreRefusedByField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "root is not an object"},
        {R"({"VersionCode": 1042})", "\"VersionCode\" is not text"},
        {R"({"VersionCode": "1.0"})", "\"VersionCode\" is not decimal digits"},
        {R"({"Platform": "Amiga"})", "\"Platform\" names no platform: \"Amiga\""},
        {R"({"Versioncode": "1"})", "unknown field \"Versioncode\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            HeadlessDeviceSettings::FromJson(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(HeadlessDeviceTest, PlatformNamesRoundTrip) {
    for (auto platform : {RuntimePlatform::OSXEditor, RuntimePlatform::IPhonePlayer, RuntimePlatform::Android,
                          RuntimePlatform::LinuxPlayer, RuntimePlatform::WebGLPlayer})
        EXPECT_EQ(ParseRuntimePlatform(ToString(platform)), platform) << ToString(platform);
    EXPECT_EQ(ParseRuntimePlatform("android"), std::nullopt);
}

}  // namespace
}  // namespace Velmo::Platform
