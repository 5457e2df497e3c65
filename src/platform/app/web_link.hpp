#pragma once
// The check every link and picture address from outside passes before use: only http and https,
// with a host, and no spaces or control characters. Any thread.
#include <string>
#include <string_view>

namespace plat {

bool IsWebLink(std::string_view url);

}  // namespace plat
