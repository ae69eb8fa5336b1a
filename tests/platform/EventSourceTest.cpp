#include "platform/EventSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmo::Platform {
namespace {

TEST(EventSourceTest, AHandlerMayUnsubscribeItselfWhileTheEventIsRaised) {
    EventSource<const std::string&> links;
    std::vector<std::string> seen;
    SubscriptionId once = 0;
    once = links.Subscribe([&](const std::string& url) {
        seen.push_back("once " + url);
        EXPECT_TRUE(links.Unsubscribe(once));
    });
    links.Subscribe([&](const std::string& url) { seen.push_back("always " + url); });

    links.Raise("a");
    links.Raise("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"once a", "always a", "always b"}));
    EXPECT_FALSE(links.Unsubscribe(once));
    EXPECT_EQ(links.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace Velmo::Platform
