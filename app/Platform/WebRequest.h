// The start-up chain's downloads: "file://" URLs (project-relative paths and the app's shipped
// copies) are read from the disk, everything else goes to the installed HTTP client. Either way
// the result is an HTTP request that the frame loop polls.
#pragma once

#include <memory>
#include <string>

#include "platform/Http/HttpRequest.h"

class WebRequest {
public:
    static std::shared_ptr<Velmo::Platform::HttpRequest> Get(const std::string& url);
    static std::shared_ptr<Velmo::Platform::HttpRequest> GetStatus(const std::string& url);
    static std::shared_ptr<Velmo::Platform::HttpRequest> Head(const std::string& url);
    // A URL without "://" that starts with "Assets/" names a file under the app's data folder.
    static std::string ResolveProjectPath(const std::string& url);
};
