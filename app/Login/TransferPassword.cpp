/*
 * Keeps one process-wide salt behind a mutex and hashes passwords with it.
 */
#include "app/Login/TransferPassword.h"

#include <mutex>

#include "core/Utilities/Utility.h"

namespace {

std::mutex g_Mutex;
std::string g_Salt = TransferPassword::DefaultSalt;

}  // namespace

std::string TransferPassword::Salt() {
    std::lock_guard lock(g_Mutex);
    return g_Salt;
}

void TransferPassword::SetSalt(std::string salt) {
    std::lock_guard lock(g_Mutex);
    g_Salt = std::move(salt);
}

std::string TransferPassword::Digest(std::string_view password) {
    // Salt() returns a copy made under the lock, so the hashing runs without holding it and a
    // concurrent SetSalt affects only later digests.
    const std::string text = std::string(password) + Salt();
    const auto hash = Velmo::Utilities::Utility::SHA256Hash(std::string_view(text));
    return Velmo::Utilities::Utility::ToHexString(hash);
}
