// The generic bases by which a guild change travels from the world server through the game
// servers to every affected client. Each change is a triple of closed types: the client message,
// its game-to-world form and its world-to-game form. The two server forms have no fields of their
// own; they carry the accounts to notify and the client message. The bases themselves are never
// sent and never known types.
#pragma once

#include <concepts>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::Guilds::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

template <class TM2C>
class InterWorldDataUpdateProtocol : public ProtocolBase {
public:
    Velmo::Array<Velmo::Guid> BroadcastAccountIds;  // the accounts to notify
    std::shared_ptr<TM2C> Content;                  // the client message to deliver
    VELMO_INLINE_ABSTRACT_RECORD(InterWorldDataUpdateProtocol, "GameCore.Guilds.Protocols.InterWorldDataUpdateProtocol`1",
                                 ProtocolBase, BroadcastAccountIds, Content)

protected:
    InterWorldDataUpdateProtocol() = default;
};

template <class TW2M, class TM2C>
class M2W_InterWorldDataUpdateProtocol : public InterWorldDataUpdateProtocol<TM2C> {
    using Base = InterWorldDataUpdateProtocol<TM2C>;

public:
    // The world server's answer: a new world-to-game form carrying the same client message.
    std::shared_ptr<TW2M> W2M() const {
        static_assert(std::derived_from<TW2M, InterWorldDataUpdateProtocol<TM2C>>);
        auto w2m = std::make_shared<TW2M>();
        w2m->Content = this->Content;
        return w2m;
    }

    VELMO_INLINE_ABSTRACT_RECORD(M2W_InterWorldDataUpdateProtocol,
                                 "GameCore.Guilds.Protocols.M2W_InterWorldDataUpdateProtocol`2", Base)

protected:
    M2W_InterWorldDataUpdateProtocol() = default;
};

template <class TM2W, class TW2M, class TM2C>
class M2C_InterWorldDataUpdateProtocol : public ProtocolBase {
public:
    // The game-to-world form carrying this message. The message is copied: a record here is not
    // required to live in a shared pointer.
    std::shared_ptr<TM2W> M2W() const {
        static_assert(std::derived_from<TM2W, M2W_InterWorldDataUpdateProtocol<TW2M, TM2C>>);
        static_assert(std::derived_from<TM2C, M2C_InterWorldDataUpdateProtocol>);
        auto m2w = std::make_shared<TM2W>();
        m2w->Content = std::make_shared<TM2C>(static_cast<const TM2C&>(*this));
        return m2w;
    }

    VELMO_INLINE_ABSTRACT_RECORD(M2C_InterWorldDataUpdateProtocol,
                                 "GameCore.Guilds.Protocols.M2C_InterWorldDataUpdateProtocol`3", ProtocolBase)

protected:
    M2C_InterWorldDataUpdateProtocol() = default;
};

}  // namespace GameCore::Guilds::Protocols
