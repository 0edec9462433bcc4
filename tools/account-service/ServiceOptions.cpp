/*
 * Turns the command line into a ServiceOptions, or into one line of error text. Parse looks each
 * argument up in two tables, one for options that stand alone and one for those that take the next
 * argument, and the entry found writes straight into the options object. Number and version
 * parsers refuse bad text by answering false and leave their target untouched. Rules that join
 * several options, such as a certificate with its key or plain http off loopback, are checked
 * after the last argument, so the order of those options does not matter.
 */
#include "tools/account-service/ServiceOptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <map>

#include "engine/net/HttpUrl.h"

namespace game::account {
namespace {

using Setter = std::function<bool(ServiceOptions&, const std::string&)>;

// The whole text is a whole number from lo to hi.
bool ParseInt(const std::string& text, int lo, int hi, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow and text without a number through ec, but stops quietly at the
    // first character that does not belong: "80x" gives 80 with `end` on the x, and only the
    // comparison with the end of the text refuses it. A leading space or plus sign is refused as
    // well.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
    out = value;
    return true;
}

bool ParsePort(const std::string& text, int& port) { return ParseInt(text, 0, 65535, port); }

// Fewer rounds make each new hash cheaper to compute (and to guess); each account keeps the count
// it was hashed with, so a change never locks anyone out.
bool ParseIterations(const std::string& text, int& iterations) {
    // The upper bound is just the range of int; anything larger already fails inside ParseInt as
    // an overflow.
    return ParseInt(text, 1000, std::numeric_limits<int>::max(), iterations);
}

// "1.2.10" or "1210": the form the client sends, digits only.
bool ParseVersion(const std::string& text, std::string& version) {
    std::string digits;
    for (char c : text) {
        if (c == '.') continue;
        if (c < '0' || c > '9') return false;
        digits.push_back(c);
    }
    // Empty text and text made only of dots get this far without a digit. "1.2.10" arrives here as
    // "1210".
    if (digits.empty()) return false;
    version = digits;
    return true;
}

// A whole number of seconds, signed, within a century either way.
bool ParseSeconds(const std::string& text, long long& seconds) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12x" gives 12 with `used` at 2 of
        // 3 and is refused here. The bound is 36525 days of 86400 seconds, 3155760000.
        if (used != text.size() || v < -3155760000LL || v > 3155760000LL) return false;
        seconds = v;
        return true;
    } catch (const std::exception&) {
        // stoll throws both for text without a number and for one too large for long long; either
        // way it is simply a bad value.
        return false;
    }
}

// Clients open the download address only when it is https.
bool IsHttps(const std::string& url) {
    const auto parsed = engine::HttpUrl::Parse(url);
    return parsed && parsed->scheme == "https";
}

// A regular file this process can read (checked by reading from it, which also holds for root).
bool Readable(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    char byte = 0;
    // A directory can be opened for reading too, hence the test for a regular file. Reading one
    // byte means that an empty file counts as unreadable. The result is kept in `ok` so that the
    // descriptor is closed on every outcome.
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && read(fd, &byte, 1) == 1;
    close(fd);
    return ok;
}

// What is wrong with the certificate and key, or nothing.
std::string TlsProblem(const AccountServer::Tls& tls) {
    // An empty name here means that its option was not given, because the setters refuse empty
    // values. This test comes first so that a forgotten option is not reported as an unreadable
    // file.
    if (tls.certFile.empty() || tls.keyFile.empty()) return "--cert and --key go together";
    if (!Readable(tls.certFile)) return "cannot read the TLS certificate " + tls.certFile;
    if (!Readable(tls.keyFile)) return "cannot read the TLS key " + tls.keyFile;
    return "";
}

// Whichever of --cert and --key comes first creates the Tls object and the other fills in its
// second half. Giving only one therefore still switches TLS on, which is what lets TlsProblem
// notice the missing partner. `file` selects the member to write.
void SetTlsFile(ServiceOptions& o, std::string AccountServer::Tls::*file, const std::string& value) {
    if (!o.tls) o.tls.emplace();
    (*o.tls).*file = value;
}

// Options that take a value.
const std::map<std::string, Setter>& ValueOptions() {
    // Each setter answers whether the value was acceptable. Some store the value before judging
    // it, which works because Parse drops the whole options object on false. A new option needs an
    // entry here and a line in Usage.
    static const std::map<std::string, Setter> options{
        {"--host", [](ServiceOptions& o, const std::string& v) { o.host = v; return !v.empty(); }},
        {"--port", [](ServiceOptions& o, const std::string& v) { return ParsePort(v, o.port); }},
        {"--db", [](ServiceOptions& o, const std::string& v) { o.dbPath = v; return !v.empty(); }},
        {"--cert", [](ServiceOptions& o, const std::string& v) { SetTlsFile(o, &AccountServer::Tls::certFile, v); return !v.empty(); }},
        {"--key", [](ServiceOptions& o, const std::string& v) { SetTlsFile(o, &AccountServer::Tls::keyFile, v); return !v.empty(); }},
        {"--min-version", [](ServiceOptions& o, const std::string& v) { return ParseVersion(v, o.settings.minVersion); }},
        {"--download-url", [](ServiceOptions& o, const std::string& v) { o.settings.downloadUrl = v; return IsHttps(v); }},
        {"--hash-iterations", [](ServiceOptions& o, const std::string& v) { return ParseIterations(v, o.settings.hashIterations); }},
        {"--clock-offset", [](ServiceOptions& o, const std::string& v) { return ParseSeconds(v, o.settings.clockOffsetSeconds); }},
        {"--max-connections", [](ServiceOptions& o, const std::string& v) { return ParseInt(v, 16, 1000000, o.limits.maxConnections); }},
    };
    return options;
}

// Options without a value.
const std::map<std::string, std::function<void(ServiceOptions&)>>& Flags() {
    // These setters cannot fail and take nothing from the argument list, so the argument after a
    // flag is read as an option of its own.
    static const std::map<std::string, std::function<void(ServiceOptions&)>> flags{
        {"--help", [](ServiceOptions& o) { o.help = true; }},
        {"--test-accounts", [](ServiceOptions& o) { o.settings.newAccountType = 1; }},
        {"--trusted-network", [](ServiceOptions& o) { o.trustedNetwork = true; }},
    };
    return flags;
}

}  // namespace

// `error` must be empty on entry: it is not cleared here, and the last check takes any text in it
// for a failure. An option given twice keeps its last value. --help does not end the parsing, so a
// bad option beside it still fails.
std::optional<ServiceOptions> ServiceOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServiceOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto flag = Flags().find(arg); flag != Flags().end()) {
            flag->second(options);
            continue;
        }
        auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // The bounds test must come first, since the setter call moves `i` on to the value. `arg`
        // still refers to the option itself, so the message names the option and not its value.
        // The next argument is taken whatever it looks like: in "--db --help" the database path
        // becomes "--help".
        if (i + 1 == args.size() || !option->second(options, args[++i])) {
            error = "bad or missing value for " + arg;
            return std::nullopt;
        }
    }
    // With TLS the host is not examined; without it the host must be loopback unless
    // --trusted-network was given. The default host passes with no options at all.
    if (options.tls) error = TlsProblem(*options.tls);
    else if (!engine::HttpUrl::IsLoopbackHost(options.host) && !options.trustedNetwork)
        error = "plain http on " + options.host +
                " would send passwords unencrypted: use --cert and --key, or --trusted-network on a network you trust";
    if (!error.empty()) return std::nullopt;
    return options;
}

// Defaults and limits are typed into this text by hand. Changing a field's initial value in the
// header or a range in the setters means changing the matching line here.
std::string ServiceOptions::Usage() {
    return R"(usage: account-service [options]

The local account service: signs players in, creates accounts, records identity checks and tells
the time, on POST and GET /api/v1.

options:
  --host HOST          address to listen on (default 127.0.0.1); off loopback it needs --cert and
                       --key, or --trusted-network
  --trusted-network    serve plain http off loopback too (a network where nobody can listen in)
  --port N             port (default 10150; 0 picks a free one, printed when listening)
  --db FILE            SQLite file with the accounts (default account-service.db; created if missing)
  --cert FILE          TLS certificate (PEM); with --key the service speaks https only
  --key FILE           TLS private key (PEM)
  --min-version V      lowest client version signed in, "1.2.10" or "1210" (default 0: any)
  --download-url URL   https address sent to clients below --min-version
  --test-accounts      new accounts get type 1 (test accounts) instead of 0
  --hash-iterations N  PBKDF2 rounds of new password hashes (default 600000, at least 1000; lower
                       only for load tests: each hash gets cheaper to guess)
  --clock-offset S     tell the time S seconds ahead (negative: behind); for tests of timed tasks
  --max-connections N  connections open at once (default 2048, at least 16); when all are taken the
                       one idle longest is closed for a new one
  --help               this text

answers ("ec" in the JSON body of an HTTP 200 answer):
  login     0 signed in, "type" = account type
           -1 unknown account
           -2 wrong password
            3 version below --min-version, "downloadurl" = --download-url
            4 too many failed sign-ins for the account (after 5) or the address (after 20): the
              password was not checked; the wait doubles from 1 s up to 5 min with each further
              failure, and a sign-in that succeeds clears it
  register  0 created, "account" and "pd" = the new name and password (chosen at random)
  verify    0 verified (only the fact is stored; never the number or the name)
           -3 identity number malformed or its check character wrong, or the name empty
            2 unknown account
  GET /api/v1?action=stamp   0; every answer carries the server time in its "Date" header
A request that is not understood (body over 65536 bytes, not a JSON object, unknown action, a key
missing or not a string) answers HTTP 400, an unknown path 404, a database failure 500, a full
work queue 503; then "ec" is the HTTP status and "error" says why. A request head must arrive
within 5 s and its body within 5 s more; a kept-alive connection may wait 15 s for its next request.

Stops cleanly on SIGTERM or SIGINT.
)";
}

}  // namespace game::account
