/*
 * Turns the command-line words into one GameOptions record and holds the help text that describes
 * them. Parse walks the words once from left to right: a flag sets a bool, any other known option
 * takes the word after it, and the numeric ones pass that word through WholeNumber before it is
 * stored. The first bad word ends the parse with a message in error and no record, so a caller
 * gets a complete set of options or none. Nothing here acts on the options; paths, addresses and
 * scene names are stored unchecked.
 */
#include "app/GameOptions.h"

#include <charconv>

namespace game {
namespace {

// The whole text is a number that fits T.
template <class T>
bool WholeNumber(const std::string& text, T& out) {
    // from_chars skips no leading blanks, takes no plus sign and stops at the first character that
    // does not fit, so the end pointer has to be tested too: for "12x" it reads 12 without an
    // error, but p rests on the x and the answer is false. Empty text and a number too large for T
    // are reported through ec.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

// The list is kept by hand beside the chain of tests in Parse, so an option added or renamed there
// needs its line changed here as well.
const char* GameOptions::Usage() {
    return "usage: game [options]\n"
           "  --headless          run without a window (no display, no audio device needed)\n"
           "  --frames N          run N frames, then exit (headless frames are 1/60 s each)\n"
           "  --scene NAME        start in scene NAME instead of the start scene\n"
           "  --autoplay          let the automatic player play a run, print its summary at its end and go back to the lobby\n"
           "  --chapters N        with --autoplay: play N runs in a row, each from the lobby and back (default 1)\n"
           "  --seed S            start every random source from the whole number S (same seed, same play)\n"
           "  --data-dir DIR      private storage folder (progress record, settings)\n"
           "  --assets-dir DIR    folder holding the bundles \"res\" and \"_config\"\n"
           "  --screenshot FILE   write a PNG of the last frame (needs a GL context, e.g. under Xvfb)\n"
           "  --service URL       account service address (https, or http on a loopback address)\n"
           "  --ca-file FILE      also trust the certificate authorities in the PEM file FILE for https\n"
           "  --input-script FILE play the input steps in FILE, one a line:\n"
           "                        frame N key down|up KEY   (w a s d up down left right space escape)\n"
           "                        frame N click NAME        (press and release the active button named NAME)\n"
           "                        frame N pointer down|move|up X Y   (the mouse at screen pixel X, Y)\n"
           "                        frame N quit              (end the run after that frame)\n"
           "                        await scene NAME | await target NAME   (later frames count from then)\n"
           "                      frames count from 0; '#' starts a comment line\n"
           "  --until-scene NAME  end the run 30 frames after scene NAME has loaded (--frames still bounds it)\n"
           "  --help              show this text\n";
}

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the word after the current option and moves i on to it, so the loop does not
        // read it as an option. The word is taken as it stands: after --scene, even "--headless"
        // becomes the scene's name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad word later in the line still gives an error
            // instead of a record.
            o.help = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // The record uses -1 for "until quit", so a negative count is refused here; 0 is
            // accepted.
            if (!WholeNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got " + v;
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--chapters") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!WholeNumber(v, n) || n < 1) {
                error = "--chapters needs a whole number of runs, at least 1, got " + v;
                return std::nullopt;
            }
            o.chapters = n;
        } else if (a == "--seed") {
            // An unsigned target makes from_chars refuse a minus sign, so "-1" already fails
            // inside WholeNumber and no range test follows, unlike --frames and --chapters.
            uint32_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!WholeNumber(v, n)) {
                error = "--seed needs a whole number from 0 to 4294967295, got " + v;
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets-dir") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return std::nullopt;
        } else if (a == "--until-scene") {
            if (!value(o.untilScene)) return std::nullopt;
        } else if (a == "--service") {
            if (!value(o.serviceAddress)) return std::nullopt;
        } else if (a == "--ca-file") {
            if (!value(o.caFile)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // A repeated option has overwritten its earlier value by now: --frames 10 --frames 20 gives
    // 20.
    return o;
}

}  // namespace game
