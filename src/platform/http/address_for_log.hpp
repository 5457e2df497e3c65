#pragma once
// An address as a log line may show it: scheme, host, port and path, without a user name or
// password ("user:password@"), a query or a fragment, which may carry credentials. Addresses
// that carry a secret in their host or path (the backend's) are not logged at all. A file path
// is shown as it is. Any thread.
#include <string>
#include <string_view>

namespace plat {

std::string AddressForLog(std::string_view url);

}  // namespace plat
