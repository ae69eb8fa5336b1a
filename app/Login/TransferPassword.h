// The account-transfer password digest: SHA-256 over the password's UTF-8 bytes followed by a
// salt the server shares, as 64 upper-case hexadecimal digits. The salt is a setting of the
// deployment; its default is the value the game server ships with.
#pragma once

#include <string>
#include <string_view>

class TransferPassword {
public:
    static constexpr const char* DefaultSalt = "KRT_mint";

    static std::string Salt();
    static void SetSalt(std::string salt);
    static std::string Digest(std::string_view password);
};
