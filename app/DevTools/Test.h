// A developer component of a test scene, reached by no player: it exercises the deep-link service
// the invitations go through. It builds an invitation link carrying an invite id, asks the service
// to shorten it, and shows the invite id read back from a link that opens the application.
// The service's answers may come from its own threads; they are handled in the next frame.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "platform/Device/AppEvents.h"

class Test : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OriginalString{"Test.OriginalString"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GeneratorUrl{"Test.GeneratorUrl"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShortUrl{"Test.ShortUrl"};
    // The deployment's values; these are samples.
    std::string PCLink = "https://community.example.com/velmo";
    std::string UriPrefix = "https://velmo.page.link";
    std::string AndroidPackageName = "com.example.velmo";
    std::string IOSBundleId = "com.example.velmo";
    std::string InviteId = "1234567";

    Test() = default;
    Test(const Test& other);
    ~Test() override;

    // The query of a link: the part after the first "?", "&"-separated "key=value" pairs taken
    // as they stand (no percent-decoding); the first occurrence of a key wins.
    static std::map<std::string, std::string> UrlParseQueryString(const std::string& url);

    void OnDynamicLink(const std::string& url);
    // The button: describes the link, shows it, then asks for its short form.
    void Click();
    void CreateShortLink();
    // "{prefix}?link={link}&apn={package}&ibi={bundle}&inviteId={id}", inserted as they are.
    std::string LongLink() const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void InitializeLinks();
    void Post(std::function<void()> step);

    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
    Velmo::Platform::SubscriptionId m_LinkSubscription = 0;
};
