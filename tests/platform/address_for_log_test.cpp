#include "platform/http/address_for_log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AddressForLog, DropsCredentialsQueriesAndFragments) {
    const struct {
        const char* url;
        const char* shown;
    } rows[] = {
        {"https://host.example/a/b.png", "https://host.example/a/b.png"},
        {"https://user:pa55@host.example:8443/x?token=t#f", "https://host.example:8443/x"},
        {"http://a@b@host.example", "http://host.example"},
        {"https://host.example?key=k", "https://host.example"},
        {"not an address user:pw@x", "(an address)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(plat::AddressForLog(row.url), row.shown) << row.url;
}

}  // namespace
