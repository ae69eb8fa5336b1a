/*
 * Holds the one platform object, forwards clipboard, quit and device queries to the device
 * service, and opens the server connection. Connect copies the socket settings, lets a worker do
 * the blocking connect and then reports through one of two callbacks, so the waiting routine never
 * blocks its thread.
 */
#include "app/Platform/PlatformNative.h"

#include <atomic>
#include <exception>

#include "app/Platform/PlatformServices.h"
#include "core/Text/Format.h"
#include "engine/Console.h"
#include "engine/Routines/WorkerPool.h"
#include "platform/Network/WebSocketProtocolClient.h"

using Velmo::Engine::Routine;

std::mutex PlatformNative::InstanceToken;

namespace {

std::unique_ptr<PlatformNative> g_Instance;
std::atomic<PlatformNative*> g_InstancePtr{nullptr};

}  // namespace

PlatformNative& PlatformNative::Instance() {
    // The acquire load pairs with the release stores, so a caller that sees the pointer also sees
    // the finished object and skips the lock. The second check, under the lock, lets only one
    // thread create it.
    if (PlatformNative* p = g_InstancePtr.load(std::memory_order_acquire)) return *p;
    std::lock_guard lock(InstanceToken);
    if (!g_Instance) {
        g_Instance = Create();
        g_InstancePtr.store(g_Instance.get(), std::memory_order_release);
    }
    return *g_Instance;
}

void PlatformNative::SetInstance(std::unique_ptr<PlatformNative> instance) {
    std::lock_guard lock(InstanceToken);
    // Switched before the old object is destroyed. References from earlier Instance() calls end
    // here; passing null makes the next call create a new object.
    g_InstancePtr.store(instance.get(), std::memory_order_release);
    g_Instance = std::move(instance);
}

std::unique_ptr<PlatformNative> PlatformNative::Create() { return std::make_unique<HeadlessNative>(); }

void PlatformNative::SetClipboard(const std::string& text) { PlatformServices::RequireDevice().SetClipboard(text); }

void PlatformNative::Exit() { PlatformServices::RequireDevice().Quit(); }

uint8_t PlatformNative::LoginPlatform() {
    const auto& device = PlatformServices::Current().Device;
    if (!device) return 0;
    switch (device->Platform()) {
    case Velmo::Platform::RuntimePlatform::Android: return 1;
    case Velmo::Platform::RuntimePlatform::IPhonePlayer: return 2;
    default: return 0;
    }
}

std::string PlatformNative::DeviceUniqueIdentifier() {
    return PlatformServices::RequireDevice().DeviceUniqueIdentifier();
}

void PlatformNative::SetSecureSocket(bool useWss, std::string caFile) {
    std::lock_guard lock(m_SecureLock);
    m_UseWss = useWss;
    m_CaFile = std::move(caFile);
}

Routine PlatformNative::Connect(std::shared_ptr<const Velmo::Network::Protocols::IProtocolSerializer> serializer,
                                std::string host, int port, OnConnect onConnect, OnError onError) {
    bool useWss = false;
    std::string caFile;
    {
        // Both settings are copied under one lock, so they belong together. The lock is released
        // before the routine suspends.
        std::lock_guard lock(m_SecureLock);
        useWss = m_UseWss;
        caFile = m_CaFile;
    }
    auto client =
        std::make_shared<Velmo::Net::Sockets::WebSocketProtocolClient>(std::move(serializer), useWss, std::move(caFile));
    // The job holds its own share of the client and copies of host and port, so it depends on
    // nothing in this routine's frame.
    auto job = Velmo::Engine::WorkerPool::shared().run([client, host, port] { client->Connect(host, port); });
    co_await job;
    std::exception_ptr failure = job->error();
    if (!failure) {
        try {
            if (onConnect) onConnect(client);
        } catch (...) {
            // An exception from onConnect counts as a failed connect too, so onError can follow
            // onConnect.
            failure = std::current_exception();
        }
    }
    if (!failure) co_return;
    std::string message;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    Velmo::Engine::Console::error(Velmo::Text::Format("WebSocketProtocolClient connect fail: {0}", message));
    if (onError) onError(message);
}

void HeadlessNative::Initialize() {
    const auto& device = PlatformServices::Current().Device;
    // Without a device the version values stay as they were.
    if (!device) return;
    SetVersionName(device->VersionName());
    SetVersionCode(device->VersionCode());
}
