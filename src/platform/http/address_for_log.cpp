#include "platform/http/address_for_log.hpp"

namespace plat {

std::string AddressForLog(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    // A file path is logged as it is; other text that is no address may be one mistyped.
    if (schemeEnd == std::string_view::npos)
        return url.find('@') == std::string_view::npos ? std::string(url) : "(an address)";
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t pathStart = url.find_first_of("/?#", authorityStart);
    std::string_view authority = url.substr(authorityStart, pathStart - authorityStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view path;
    if (pathStart != std::string_view::npos && url[pathStart] == '/') {
        path = url.substr(pathStart);
        path = path.substr(0, path.find_first_of("?#"));
    }
    std::string shown(url.substr(0, authorityStart));
    shown += authority;
    shown += path;
    return shown;
}

}  // namespace plat
