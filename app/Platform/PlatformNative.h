// The one place where the client asks the device for what differs between platforms: the version
// code and name, the clipboard, quitting, and opening the connection to the game server. One
// instance serves the whole process; the headless build's variant is HeadlessNative.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Network/Protocols/IProtocolSerializer.h"
#include "engine/Routines/Routine.h"
#include "platform/Network/IProtocolClient.h"

class PlatformNative {
public:
    using OnConnect = std::function<void(std::shared_ptr<Velmo::Net::Sockets::IProtocolClient>)>;
    using OnError = std::function<void(const std::string&)>;

    virtual ~PlatformNative() = default;
    PlatformNative(const PlatformNative&) = delete;
    PlatformNative& operator=(const PlatformNative&) = delete;

    // Created on first use, under InstanceToken; any thread may read it.
    static PlatformNative& Instance();
    // Replaces the instance (null: the next read creates the build's variant again). For tests
    // and tools that stand in for the device; not for use while another thread reads Instance.
    static void SetInstance(std::unique_ptr<PlatformNative> instance);

    virtual const std::string& VersionCode() const { return m_VersionCode; }
    virtual const std::string& VersionName() const { return m_VersionName; }

    // Puts the text on the system copy buffer.
    virtual void SetClipboard(const std::string& text);
    // Asks the engine to quit the application.
    virtual void Exit();

    // Whether the clients Connect makes use wss, and the PEM file they trust instead of the
    // system's store (empty: the store). Off by default.
    void SetSecureSocket(bool useWss, std::string caFile);

    // A routine to run frame by frame: a new WebSocket client (wss as set above) over the
    // serializer connects on a pool worker while the routine waits; then onConnect gets the
    // client, or onError the failure's message (also when onConnect itself failed).
    virtual Velmo::Engine::Routine Connect(std::shared_ptr<const Velmo::Network::Protocols::IProtocolSerializer> serializer,
                                           std::string host, int port, OnConnect onConnect, OnError onError);

    // The value of ClientLoginPlatform sent at login and reconnect: 1 on an Android device, 2 on
    // an iOS device, 0 elsewhere.
    static uint8_t LoginPlatform();
    // The device's unique identifier as the platform reports it.
    static std::string DeviceUniqueIdentifier();

protected:
    PlatformNative() = default;
    // Run by each variant's constructor; the shared form leaves the version texts empty.
    virtual void Initialize() {}

    void SetVersionCode(std::string value) { m_VersionCode = std::move(value); }
    void SetVersionName(std::string value) { m_VersionName = std::move(value); }

private:
    static std::unique_ptr<PlatformNative> Create();
    static std::mutex InstanceToken;

    std::string m_VersionCode;
    std::string m_VersionName;
    mutable std::mutex m_SecureLock;
    bool m_UseWss = false;
    std::string m_CaFile;
};

// The headless build's variant: the version code and name come from the device settings
// (PlatformServices), read once when the instance is created.
class HeadlessNative final : public PlatformNative {
public:
    HeadlessNative() { Initialize(); }

protected:
    void Initialize() override;
};
