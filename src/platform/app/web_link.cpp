/*
 * Checks addresses before use and shortens them for logging, as plain text work with no shared
 * state.
 */
#include "platform/app/web_link.hpp"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

// The prefix must be given in lower case, since only the text's side is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow the scheme, so a path, query or fragment straight after it is refused.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b <= 0x20 || b == 0x7f;
    });
}

std::string AddressForLog(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(address);
    const std::size_t hostStart = schemeEnd + 3;
    // The cut is found first so that a "/" inside a query is not taken for the path's start.
    const std::size_t cut = std::min(address.find_first_of("?#", hostStart), address.size());
    const std::size_t pathStart = std::min(address.find('/', hostStart), cut);
    std::string_view authority = address.substr(hostStart, pathStart - hostStart);
    // The last "@" ends the credentials, so a password containing "@" goes whole:
    // user:p@w@host/a?k=1 after the scheme is logged as host/a.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string out(address.substr(0, hostStart));
    out += authority;
    out += address.substr(pathStart, cut - pathStart);
    return out;
}

}  // namespace plat
