// The local server's answers to the friend feature's requests.
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

void AddLocalAnswersSocial(LocalAnswers& answers) {
    using GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo;
    using GameCore::FriendSystem::Protocols::M2C_LoadFriendInfo;
    // The fixture account has no friends and no requests.
    answers.Answer<C2M_LoadFriendInfo>([](const C2M_LoadFriendInfo&, LocalAccount&) {
        return LocalAnswers::Reply(std::make_shared<M2C_LoadFriendInfo>());
    });
}

}  // namespace Velmo::Testing
