/*
 * Runs command lines through ServiceOptions::Parse and checks which are accepted and what the
 * error text says about the others. A table holds the argument lists with the expected part of the
 * message. Certificate and key files are written to a scratch folder first, because some cases
 * depend on whether a file can be read. A last command line is checked for the values it leaves in
 * the options.
 */
#include "tools/account-service/ServiceOptions.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/account-service/ScratchDir.h"

namespace game::account {
namespace {

TEST(ServiceOptions, CommandLines) {
    test::ScratchDir dir;
    const std::string cert = dir.File("cert.pem"), key = dir.File("key.pem"), missing = dir.File("none.pem");
    std::ofstream(cert) << "certificate\n";
    std::ofstream(key) << "key\n";
    // An empty name gives the scratch folder's own path, so the certificate case using it names
    // something that exists but is no file.
    const std::string folder = dir.File("");
    struct Case {
        std::vector<std::string> args;
        const char* error;  // part of the error text; nullptr: accepted
    };
    // Port 65536 is one above the largest 16-bit port, 65535, while 0 is accepted.
    const Case cases[] = {
        {{}, nullptr},
        {{"--port", "0", "--host", "::1"}, nullptr},
        {{"--port", "65536"}, "--port"},
        {{"--port", "80x"}, "--port"},
        {{"--port"}, "--port"},
        {{"--max-connections", "4"}, "--max-connections"},
        {{"--cert", cert}, "--cert and --key go together"},
        {{"--cert", cert, "--key", missing}, "cannot read the TLS key"},
        {{"--cert", folder, "--key", key}, "cannot read the TLS certificate"},
        {{"--cert", cert, "--key", key, "--host", "0.0.0.0"}, nullptr},
        {{"--host", "0.0.0.0"}, "plain http on 0.0.0.0 would send passwords unencrypted"},
        {{"--host", "192.168.1.20", "--trusted-network"}, nullptr},
        {{"--host", "localhost"}, nullptr},
        {{"--download-url", "http://example.org/get"}, "--download-url"},
        {{"--listen"}, "unknown option --listen"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto options = ServiceOptions::Parse(c.args, error);
        const std::string line = c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        if (!c.error) {
            EXPECT_TRUE(options) << line << ": " << error;
            // Accepted cases end here, since find must not be given the null c.error.
            continue;
        }
        EXPECT_FALSE(options) << line;
        EXPECT_NE(error.find(c.error), std::string::npos) << line << ": " << error;
    }
    std::string error;
    // Parsed apart from the table, which looks only at acceptance and error text and not at stored
    // values.
    const auto trusted = ServiceOptions::Parse({"--host", "10.1.1.1", "--trusted-network", "--max-connections", "100"}, error);
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->trustedNetwork);
    EXPECT_EQ(trusted->limits.maxConnections, 100);
}

}  // namespace
}  // namespace game::account
