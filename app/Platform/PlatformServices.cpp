#include "app/Platform/PlatformServices.h"

#include <string>

#include "core/System/Errors.h"

namespace {

PlatformServices& Storage() {
    static PlatformServices services;
    return services;
}

template <class T>
T& Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) throw Velmo::InvalidOperationException(std::string("No ") + name + " service is installed.");
    return *service;
}

}  // namespace

const PlatformServices& PlatformServices::Current() { return Storage(); }

void PlatformServices::Install(PlatformServices services) { Storage() = std::move(services); }

Velmo::Platform::IDevice& PlatformServices::RequireDevice() { return Require(Storage().Device, "device"); }

Velmo::Platform::IPreferences& PlatformServices::RequirePreferences() {
    return Require(Storage().Preferences, "preferences");
}

Velmo::Platform::IHttpClient& PlatformServices::RequireHttp() { return Require(Storage().Http, "HTTP"); }
