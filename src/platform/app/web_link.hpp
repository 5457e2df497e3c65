#pragma once
// The check every link and picture address from outside passes before use: only http and https,
// with a host, and no spaces or control characters. Any thread.
#include <string>
#include <string_view>

namespace plat {

bool IsWebLink(std::string_view url);

// An address as it may be logged: "scheme://host/path" without the credentials before the host,
// the query and the fragment, which may carry secrets. Text without "://" (a file) is kept.
std::string AddressForLog(std::string_view address);

}  // namespace plat
