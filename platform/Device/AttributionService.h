// The install-attribution and analytics service: the client configures it once and then reports
// named events with ordered text values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Platform {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AttributionConfig {
    std::string DevKey{};
    std::string AppId{};
    bool Debug = false;
};

struct AttributionEvent {
    std::string Name{};
    AttributionValues Values{};
    bool operator==(const AttributionEvent&) const = default;
};

struct ConversionDataRequest {
    std::string CallbackObject{};
    std::string SuccessHandler{};
    std::string FailureHandler{};
    bool operator==(const ConversionDataRequest&) const = default;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Configure(const AttributionConfig& config) = 0;
    // Starts the service with the configured key; callbackObject receives its callbacks.
    virtual void Start(std::string_view callbackObject) = 0;
    virtual void RequestConversionData(const ConversionDataRequest& request) = 0;
    // The push-messaging token, used to measure uninstalls.
    virtual void SetUninstallToken(std::string_view token) = 0;
    virtual void SetCurrencyCode(std::string_view code) = 0;
    virtual void TrackEvent(std::string_view name, const AttributionValues& values) = 0;
};

// Keeps everything it was told, in order; nothing leaves the process.
class RecordingAttribution final : public IAttributionService {
public:
    void Configure(const AttributionConfig& config) override { m_Config = config; }
    void Start(std::string_view callbackObject) override { m_StartedWith.emplace_back(callbackObject); }
    void RequestConversionData(const ConversionDataRequest& request) override {
        m_ConversionRequests.push_back(request);
    }
    void SetUninstallToken(std::string_view token) override { m_UninstallToken = token; }
    void SetCurrencyCode(std::string_view code) override { m_CurrencyCode = code; }
    void TrackEvent(std::string_view name, const AttributionValues& values) override {
        m_Events.push_back({std::string(name), values});
    }

    const AttributionConfig& Config() const { return m_Config; }
    // One entry per Start call.
    const std::vector<std::string>& StartedWith() const { return m_StartedWith; }
    const std::vector<ConversionDataRequest>& ConversionRequests() const { return m_ConversionRequests; }
    const std::string& UninstallToken() const { return m_UninstallToken; }
    const std::string& CurrencyCode() const { return m_CurrencyCode; }
    const std::vector<AttributionEvent>& Events() const { return m_Events; }

private:
    AttributionConfig m_Config;
    std::vector<std::string> m_StartedWith;
    std::vector<ConversionDataRequest> m_ConversionRequests;
    std::string m_UninstallToken;
    std::string m_CurrencyCode;
    std::vector<AttributionEvent> m_Events;
};

}  // namespace Velmo::Platform
