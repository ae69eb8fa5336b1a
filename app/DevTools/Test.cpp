/*
 * Exercises deep links from a scene: it shows a link the app received and creates a short link on
 * a click. start checks the service's dependencies, then InitializeLinks subscribes and
 * OnDynamicLink shows what arrives; Click fills one label and leaves another to CreateShortLink.
 * Service callbacks do not touch the labels themselves: they queue a step with Post, and update
 * runs it. The queue m_Pending is shared between the two and guarded by m_Mutex.
 */
#include "app/DevTools/Test.h"

#include <memory>

#include "app/Platform/PlatformServices.h"
#include "core/Text/Format.h"
#include "engine/Console.h"

using namespace Velmo::Engine;
using Velmo::Platform::DependencyStatus;

namespace {

// Keeps empty pieces: "a&&b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        const size_t at = text.find(separator, begin);
        parts.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos) return parts;
        begin = at + 1;
    }
}

// The service the scene's composition installed, or none.
Velmo::Platform::IDeepLinkService* Links() { return PlatformServices::Current().DeepLinks.get(); }

}  // namespace

// Copies the labels and link settings but neither the queued steps nor the subscription: with the
// subscription copied, destroying the copy would end the original's.
Test::Test(const Test& other)
    : Component(other), OriginalString(other.OriginalString), GeneratorUrl(other.GeneratorUrl),
      ShortUrl(other.ShortUrl), PCLink(other.PCLink), UriPrefix(other.UriPrefix),
      AndroidPackageName(other.AndroidPackageName), IOSBundleId(other.IOSBundleId), InviteId(other.InviteId) {}

Test::~Test() {
    // The subscription tests false until InitializeLinks has subscribed; the service is looked up
    // afresh because it may no longer be installed.
    if (m_LinkSubscription)
        if (auto* links = Links()) links->LinkReceived().Unsubscribe(m_LinkSubscription);
}

std::map<std::string, std::string> Test::UrlParseQueryString(const std::string& url) {
    std::map<std::string, std::string> query;
    if (url.empty()) return query;
    const auto pieces = Split(url, '?');
    if (pieces.size() < 2) return query;
    for (const std::string& part : Split(pieces[1], '&')) {
        const auto pair = Split(part, '=');
        // "x?inviteId=7&flag&k=" gives inviteId as "7" and k as an empty text; flag has no "=" and
        // is dropped.
        if (pair.size() >= 2) query.emplace(pair[0], pair[1]);  // the first occurrence of a key wins
    }
    return query;
}

void Test::Post(std::function<void()> step) {
    std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(step));
}

void Test::update() {
    std::vector<std::function<void()>> steps;
    {
        std::lock_guard lock(m_Mutex);
        // Swapped out so that the steps run without the lock: a step may call Post itself, and
        // what it adds waits for the next update.
        steps.swap(m_Pending);
    }
    for (auto& step : steps) step();
}

void Test::start() {
    Console::log("Test Start");
    auto* links = Links();
    if (!links) {
        Console::error("Could not resolve all dependencies: no deep-link service");
        return;
    }
    Ref<Test> self(this);
    links->CheckAndFixDependencies([this, self](DependencyStatus status) {
        // Posted rather than run here, so that the subscription is made during update, whichever
        // thread the answer comes on.
        Post([this, self, status] {
            if (!self) return;
            if (status == DependencyStatus::Available)
                InitializeLinks();
            else
                Console::error(std::string("Could not resolve all dependencies: ") + Velmo::Platform::ToString(status));
        });
    });
}

void Test::InitializeLinks() {
    Console::log("Initialize Dynamic Links");
    auto* links = Links();
    // A second call keeps the existing subscription, so a link is not handled twice.
    if (!links || m_LinkSubscription) return;
    Ref<Test> self(this);
    m_LinkSubscription = links->LinkReceived().Subscribe([this, self](const std::string& url) {
        Post([this, self, url] {
            if (self) OnDynamicLink(url);
        });
    });
}

void Test::OnDynamicLink(const std::string& url) {
    Console::log("On Dynamic Link");
    const auto query = UrlParseQueryString(url);
    const auto invite = query.find("inviteId");
    // A link without an invite code still updates the label, with the code left blank.
    const std::string inviteId = invite == query.end() ? std::string() : invite->second;
    if (OriginalString) OriginalString->setText(Velmo::Text::Format("取得URL：\n{0}\n邀請碼:{1}", url, inviteId));
}

void Test::Click() {
    Console::log("Click");
    // The link's description: its target, domain, application ids and social preview.
    const std::string description = Velmo::Text::Format("{0}\n{1}\nibi={2}\napn={3}\nTest Title\nTest Description",
                                                        PCLink, UriPrefix, IOSBundleId, AndroidPackageName);
    (void)description;
    Console::log("Create DynamicLink Component End");
    if (GeneratorUrl) GeneratorUrl->setText(Velmo::Text::Format("生成URL：\n{0}\n{1}", PCLink, UriPrefix));
    // The label above is filled at once; the short link's label waits for the service's answer and
    // the update that runs its step.
    CreateShortLink();
}

// Prefix "p", link "l", package "a", bundle "b" and invite "7" give
// "p?link=l&apn=a&ibi=b&inviteId=7". OnDynamicLink looks for the same inviteId key, so the two
// must change together.
std::string Test::LongLink() const {
    return Velmo::Text::Format("{0}?link={1}&apn={2}&ibi={3}&inviteId={4}", UriPrefix, PCLink, AndroidPackageName,
                               IOSBundleId, InviteId);
}

void Test::CreateShortLink() {
    Console::log("Create Short Link");
    auto* links = Links();
    if (!links) {
        Console::error("CreateShortLinkAsync encountered an error: no deep-link service");
        return;
    }
    Ref<Test> self(this);
    links->CreateShortLink(LongLink(), Velmo::Platform::ShortLinkPathLength::Short,
                           [this, self](const Velmo::Platform::ShortLinkResult& result) {
                               Post([this, self, result] {
                                   if (!self) return;
                                   // Cancellation is tested before the error text, so a cancelled
                                   // request is logged once, as cancelled. Both early returns
                                   // leave the ShortUrl label as it was.
                                   if (result.Cancelled) {
                                       Console::error("CreateShortLinkAsync was canceled.");
                                       return;
                                   }
                                   if (!result.Error.empty()) {
                                       Console::error("CreateShortLinkAsync encountered an error: " + result.Error);
                                       return;
                                   }
                                   Console::log(Velmo::Text::Format("Generated short link {0}", result.ShortUrl));
                                   if (ShortUrl)
                                       ShortUrl->setText(Velmo::Text::Format("短URL：\n{0}", result.ShortUrl));
                                   // Warnings accompany a link that was created, so they are
                                   // logged after the label is set and do not count as failure.
                                   for (const std::string& warning : result.Warnings) Console::log(warning);
                                   Console::log("Create Short Link End");
                               });
                           });
}

void Test::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(OriginalString);
    v(GeneratorUrl);
    v(ShortUrl);
}
